#pragma once

// Shared checks for the JSON tables of record tests.

#include "models/json.h"

#include <gtest/gtest.h>

#include <string>

namespace movara::testing {

/// A record read from text and written back, as compact JSON text.
template <typename T> std::string roundTrip(const std::string &text)
{
    return T::fromJson(Json::parse(text)).toJson().dump();
}

/// One JSON text that a record's reader must refuse, and the key it must name.
struct BadJson {
    const char *json;
    const char *key;
};

template <typename T> void expectReadFails(const BadJson &bad)
{
    SCOPED_TRACE(bad.json);
    try {
        T::fromJson(Json::parse(bad.json));
        ADD_FAILURE() << "read succeeded";
    } catch (const JsonTypeError &e) {
        EXPECT_EQ(e.key(), bad.key);
    }
}

} // namespace movara::testing
