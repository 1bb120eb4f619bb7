#pragma once

#include "models/json.h"

#include <gtest/gtest.h>

#include <string>

namespace movara::test_support {

/// The stored form of what a reader gave: a record, or a record behind a shared pointer.
template <typename R> Json writtenOf(const R &read)
{
    if constexpr (requires { read->toJson(); })
        return read->toJson();
    else
        return read.toJson();
}

/// Reads the JSON text as T and writes it back: the written text must equal the given one, key order and the
/// integer and real distinction included.
template <typename T> void expectRoundTrip(const char *jsonText)
{
    const Json j = Json::parse(jsonText);
    EXPECT_EQ(writtenOf(T::fromJson(j)).dump(), j.dump());
}

/// Reading the JSON text as T fails with a type error.
template <typename T> void expectReadFails(const char *jsonText)
{
    EXPECT_THROW(T::fromJson(Json::parse(jsonText)), JsonTypeError) << jsonText;
}

/// A record read from text and written back, as compact JSON text, for tests that expect a written form
/// other than the one read.
template <typename T> std::string roundTrip(const std::string &text)
{
    return writtenOf(T::fromJson(Json::parse(text))).dump();
}

/// One JSON text that a record's reader must refuse, and the key it must name.
struct BadJson {
    const char *json;
    const char *key;
};

/// Reading the JSON text as T fails with a type error that names the key.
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

} // namespace movara::test_support
