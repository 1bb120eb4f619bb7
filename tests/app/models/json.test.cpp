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

namespace {

struct Nested {
    std::optional<std::vector<Nested>> children;
    static Nested fromJson(const Json &j)
    {
        json::NestingGuard guard("children");
        return Nested{json::optList<Nested>(j, "children")};
    }
};

Json nestedDocument(int depth)
{
    Json j = Json::object();
    for (int i = 0; i < depth - 1; ++i) {
        Json parent = Json::object();
        parent["children"] = Json::array();
        parent["children"].push_back(std::move(j));
        j = std::move(parent);
    }
    return j;
}

} // namespace

TEST(JsonConventions, RecursiveReadsStopAtTheNestingLimit)
{
    EXPECT_NO_THROW(Nested::fromJson(nestedDocument(json::kMaxNesting)));
    EXPECT_THROW(Nested::fromJson(nestedDocument(json::kMaxNesting + 1)), JsonTypeError);
    EXPECT_THROW(Nested::fromJson(nestedDocument(10000)), JsonTypeError);
    // A failed read leaves the depth count as it was.
    EXPECT_NO_THROW(Nested::fromJson(nestedDocument(json::kMaxNesting)));
}

TEST(JsonConventions, ListsOfRecordsHoldObjectsAndRequiredFieldsFailTheWriter)
{
    EXPECT_THROW(json::optList<Nested>(Json::parse(R"({"l": [{}, null]})"), "l"), JsonTypeError);
    EXPECT_THROW(json::optList<Nested>(Json::parse(R"({"l": [1]})"), "l"), JsonTypeError);

    Json j = Json::object();
    json::putRequired(j, "goal", std::optional<int64_t>(0));
    EXPECT_EQ(j.dump(), R"({"goal":0})");
    EXPECT_THROW(json::putRequired(j, "time", std::optional<int64_t>()), FieldNotSetError);
}
