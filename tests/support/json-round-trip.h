#pragma once

#include "models/json.h"

#include <gtest/gtest.h>

namespace movara::testing {

/// Reads the JSON text as T and writes it back: the written text must equal the given one, key order and the
/// integer and real distinction included.
template <typename T> void expectRoundTrip(const char *jsonText)
{
    const Json j = Json::parse(jsonText);
    EXPECT_EQ(T::fromJson(j).toJson().dump(), j.dump());
}

/// Reading the JSON text as T fails with a type error.
template <typename T> void expectReadFails(const char *jsonText)
{
    EXPECT_THROW(T::fromJson(Json::parse(jsonText)), JsonTypeError) << jsonText;
}

} // namespace movara::testing
