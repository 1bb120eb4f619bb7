#pragma once

#include "sdk/data-connect-values.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace movara::dataconnect::test_support {

/// A variables object as a builder writes it, and the compact JSON it must be.
struct VariablesCase {
    const char *label;
    std::function<Json()> variables;
    const char *expected;
};

inline void expectVariables(const std::vector<VariablesCase> &cases)
{
    for (const VariablesCase &c : cases)
        EXPECT_EQ(c.variables().dump(), c.expected) << c.label;
}

/// An answer decoded by a data record and written back.
struct RoundTripCase {
    const char *label;
    std::function<Json(const Json &)> roundTrip;
    const char *answer;
    const char *expected;
};

template <typename Data>
std::function<Json(const Json &)> roundTripOf()
{
    return [](const Json &json) { return Data::fromJson(json).toJson(); };
}

inline void expectRoundTrips(const std::vector<RoundTripCase> &cases)
{
    for (const RoundTripCase &c : cases)
        EXPECT_EQ(c.roundTrip(Json::parse(c.answer)).dump(), c.expected) << c.label;
}

/// An answer the data record must refuse, and the key the failure names.
struct DecodingCase {
    std::function<void(const Json &)> decode;
    const char *answer;
    const char *key;
};

template <typename Data>
std::function<void(const Json &)> decoderOf()
{
    return [](const Json &json) { Data::fromJson(json); };
}

inline void expectDecodingFailures(const std::vector<DecodingCase> &cases)
{
    for (const DecodingCase &c : cases) {
        try {
            c.decode(Json::parse(c.answer));
            ADD_FAILURE() << c.answer << " was accepted";
        } catch (const DecodingError &e) {
            EXPECT_EQ(e.key(), c.key) << c.answer;
            EXPECT_NE(std::string(e.what()), "") << c.answer;
        }
    }
}

/// The keys of an object in their order.
inline std::vector<std::string> keysOf(const Json &object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

} // namespace movara::dataconnect::test_support
