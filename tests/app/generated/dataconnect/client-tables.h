#pragma once

#include "sdk/data-connect-values.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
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
    return [](const Json &json) {
        Json written = Data::fromJson(json).toJson();
        // Read from the answer's text, the same answer gives the same record.
        EXPECT_EQ(Data::fromAnswerText(json.dump()).toJson().dump(), written.dump()) << json.dump();
        return written;
    };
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
    return [](const Json &json) {
        // Read from the answer's text, the same answer fails alike, naming the same key.
        std::optional<DecodingError> fromText;
        try {
            Data::fromAnswerText(json.dump());
        } catch (const DecodingError &e) {
            fromText = e;
        }
        try {
            Data::fromJson(json);
        } catch (const DecodingError &e) {
            EXPECT_TRUE(fromText && fromText->key() == e.key() && std::string(fromText->what()) == e.what())
                << json.dump() << " read from its text: " << (fromText ? fromText->key() + " " + fromText->what() : "accepted");
            throw;
        }
        EXPECT_FALSE(fromText) << json.dump() << " read from its text failed: " << fromText->what();
    };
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
