#include "models/json.h"

#include <gtest/gtest.h>

using namespace movara;

TEST(JsonConventions, AbsentAndNullGiveNoValueAndNumbersConvert)
{
    const Json j = Json::parse(R"({"n": null, "i": 60, "r": 60.0, "neg": -2.9, "big": 9007199254740993,
                                   "s": "x", "b": true})");
    EXPECT_EQ(json::optInt(j, "missing"), std::nullopt);
    EXPECT_EQ(json::optString(j, "n"), std::nullopt);
    EXPECT_EQ(json::optInt(j, "r"), 60);
    EXPECT_EQ(json::optInt(j, "neg"), -2);
    EXPECT_EQ(json::optInt(j, "big"), 9007199254740993LL);
    EXPECT_EQ(json::optDouble(j, "i"), 60.0);
    EXPECT_EQ(json::optBool(j, "b"), true);
    EXPECT_EQ(json::reqString(j, "s"), "x");
}

TEST(JsonConventions, WrongTypesAndMissingRequiredKeysFail)
{
    const Json j = Json::parse(R"({"s": 1, "i": "1", "b": 0, "l": ["a", 2], "n": null})");
    EXPECT_THROW(json::optString(j, "s"), JsonTypeError);
    EXPECT_THROW(json::optInt(j, "i"), JsonTypeError);
    EXPECT_THROW(json::optBool(j, "b"), JsonTypeError);
    EXPECT_THROW(json::optStringList(j, "l"), JsonTypeError);
    EXPECT_THROW(json::reqString(j, "n"), JsonTypeError);
    EXPECT_THROW(json::reqInt(j, "absent"), JsonTypeError);
    EXPECT_THROW(json::optString(Json::array(), "s"), JsonTypeError);
    try {
        json::optString(j, "s");
    } catch (const JsonTypeError &e) {
        EXPECT_EQ(e.key(), "s");
    }
}

TEST(JsonConventions, WritesOnlyPresentValuesAndKeepsIntegersApartFromReals)
{
    Json j = Json::object();
    json::put(j, "z", std::optional<int64_t>(60));
    json::put(j, "a", std::optional<double>(60.0));
    json::put(j, "none", std::optional<std::string>());
    EXPECT_EQ(j.dump(), R"({"z":60,"a":60.0})");
}
