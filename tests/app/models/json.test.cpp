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

namespace {

enum class Shade { light, dark };
constexpr WireName<Shade> kShadeWire[] = {{Shade::light, "LIGHT"}, {Shade::dark, "DARK"}};

std::optional<int64_t> doubled(const Json *value)
{
    return value ? std::optional(json::asInt(*value, "twice") * 2) : std::nullopt;
}

struct Leaf {
    std::optional<std::string> name;
    static const json::FieldTable<Leaf> kFields;
    static Leaf fromJson(const Json &j) { return json::fromFields<Leaf>(j); }
    Json toJson() const { return json::toFields(*this); }
};

const json::FieldTable<Leaf> Leaf::kFields = {json::field("name", &Leaf::name)};

struct Tile {
    std::string id;
    std::optional<int64_t> count;
    bool active = true;
    std::optional<Shade> shade;
    std::optional<int64_t> twice;
    std::optional<std::vector<std::string>> tags;
    std::optional<std::vector<Leaf>> leaves;
    std::optional<std::string> createdBy;
    static const json::FieldTable<Tile> kFields;
};

const json::FieldTable<Tile> Tile::kFields = {
    json::required("id", &Tile::id), json::field("count", &Tile::count), json::field("active", &Tile::active),
    json::field("shade", &Tile::shade, kShadeWire), json::field("twice", &Tile::twice, doubled),
    json::field("tags", &Tile::tags, json::optStringSet), json::field("leaves", &Tile::leaves),
    json::required("createdBy", &Tile::createdBy)};

} // namespace

TEST(JsonFieldTable, ReadsByTypeAndWritesInTableOrder)
{
    const Tile tile = json::fromFields<Tile>(Json::parse(
        R"({"createdBy": "u", "leaves": [{"name": "n"}, {}], "tags": ["a", "b", "a"], "twice": 2.7, "shade": "DARK", "count": 3.9, "id": "t"})"));
    EXPECT_EQ(tile.count, 3);
    EXPECT_TRUE(tile.active);
    EXPECT_EQ(tile.shade, Shade::dark);
    EXPECT_EQ(tile.twice, 4);
    EXPECT_EQ(tile.tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(json::toFields(tile).dump(),
              R"({"id":"t","count":3,"active":true,"shade":"DARK","twice":4,"tags":["a","b"],"leaves":[{"name":"n"},{}],"createdBy":"u"})");
}

TEST(JsonFieldTable, FailsAsTheHandWrittenReadersAndWritersFail)
{
    const auto keyOfFailure = [](const char *text) {
        try {
            json::fromFields<Tile>(Json::parse(text));
        } catch (const JsonTypeError &e) {
            return e.key();
        }
        return std::string();
    };
    EXPECT_EQ(keyOfFailure(R"({"createdBy": "u"})"), "id");
    EXPECT_EQ(keyOfFailure(R"({"id": "t"})"), "createdBy");
    EXPECT_EQ(keyOfFailure(R"({"id": "t", "createdBy": "u", "active": 1})"), "active");
    EXPECT_EQ(keyOfFailure(R"({"id": "t", "createdBy": "u", "shade": "DIM"})"), "shade");
    EXPECT_EQ(keyOfFailure(R"({"id": "t", "createdBy": "u", "leaves": [1]})"), "leaves");
    EXPECT_EQ(json::fromFields<Tile>(Json::parse(R"({"id": "t", "createdBy": "u", "active": false})")).active, false);
    EXPECT_THROW(json::toFields(Tile{.id = "t"}), FieldNotSetError);
}
