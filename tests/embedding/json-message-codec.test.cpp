#include "embedding/encodable-json.h"
#include "embedding/json-message-codec.h"
#include "embedding/standard-method-codec.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

using namespace movara::embedding;
using Json = nlohmann::ordered_json;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes jsonBytes(const Json &json)
{
    Bytes bytes;
    ByteWriter writer(bytes);
    jsonCodec::writeJson(writer, json);
    return bytes;
}

Json jsonOf(const Bytes &bytes)
{
    ByteReader reader(bytes.data(), bytes.size());
    Json json = jsonCodec::readJson(reader);
    EXPECT_TRUE(reader.atEnd());
    return json;
}

/// What the message-value route reads from the bytes; throws as the codec does.
Json viaMessageValues(const Bytes &bytes)
{
    return encodableToJson(StandardMessageCodec::decodeMessage(bytes));
}

struct JsonCodecCase {
    const char *name;
    Json value;
};

} // namespace

// The direct route must give the bytes and the JSON of the message-value route, key order included: the App
// compares and shows documents as they arrive.
TEST(JsonMessageCodec, WritesAndReadsWhatTheMessageValueRouteDoes)
{
    const JsonCodecCase cases[] = {
        {"null", nullptr},
        {"flags", Json::array({true, false})},
        {"small and large integers", Json::array({0, -2, int64_t(1) << 40, std::numeric_limits<int64_t>::min()})},
        {"an unsigned integer past the signed range", uint64_t(1) << 63},
        {"reals", Json::array({0.5, -1e300})},
        {"a real that has no JSON form", std::nan("")},
        {"texts", Json::array({"", "\xC3\xA4", std::string(300, 'x')})},
        {"keys out of order", Json{{"zeta", 1}, {"alpha", {{"b", 2}, {"a", 3}}}, {"Mid", nullptr}}},
        {"keys already in order", Json{{"a", 1}, {"ab", {{"x", 2}, {"y", 3}}}, {"b", nullptr}}},
        {"keys in order but the last", Json{{"b", 1}, {"c", 2}, {"a", 3}}},
        {"keys in the order of their bytes", Json{{"Z", 1}, {"a", 2}, {"\xC3\xA4", 3}, {"\xC3\xA5", 4}}},
        {"keys in the reverse order of their bytes", Json{{"\xC3\xA4", 1}, {"a", 2}, {"Z", 3}}},
        {"a document page", Json{{"documents", Json::array({Json{{"path", "Users/u1/E/e1"}, {"exists", true},
                                                                {"data", {{"sets", Json::array({{{"reps", 8}}})}}}}})}}},
        {"empty containers", Json{{"list", Json::array()}, {"map", Json::object()}}},
        {"binary has no message form", Json::binary({1, 2})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes bytes = jsonBytes(c.value);
        EXPECT_EQ(bytes, StandardMessageCodec::encodeMessage(jsonToEncodable(c.value)));
        const Json read = jsonOf(bytes);
        const Json expected = viaMessageValues(bytes);
        EXPECT_EQ(read, expected);
        EXPECT_EQ(read.dump(), expected.dump()) << "the same keys in the same order";
    }
}

// Bytes that no JSON writer makes, from another sender: maps out of order, repeated or non-text keys, typed
// arrays. They read as the message-value route reads them.
TEST(JsonMessageCodec, ReadsAnyMessageAsTheMessageValueRouteDoes)
{
    const Bytes keysOutOfOrder{13, 3, 7, 1, 'b', 3, 1, 0, 0, 0, 7, 1, 'a', 3, 2, 0, 0, 0, 7, 1, 'c', 0};
    const Bytes repeatedKey{13, 3, 7, 1, 'a', 3, 1, 0, 0, 0, 7, 1, 'b', 0, 7, 1, 'a', 3, 9, 0, 0, 0};
    const Bytes integerKeyBesideItsText{13, 2, 3, 1, 0, 0, 0, 1, 7, 1, '1', 2};
    const Bytes typedArrays = StandardMessageCodec::encodeMessage(EncodableList{
        std::vector<uint8_t>{1, 255}, std::vector<int32_t>{-1}, std::vector<int64_t>{int64_t(1) << 40},
        std::vector<double>{0.25}, std::vector<float>{1.5f, std::numeric_limits<float>::infinity()}});
    const Bytes mapKeys = StandardMessageCodec::encodeMessage(EncodableMap{{EncodableList{int32_t(1)}, "list key"}, {2.5, "real key"}});
    for (const Bytes &bytes : {keysOutOfOrder, repeatedKey, integerKeyBesideItsText, typedArrays, mapKeys}) {
        const Json read = jsonOf(bytes);
        const Json expected = viaMessageValues(bytes);
        EXPECT_EQ(read.dump(), expected.dump());
    }
    EXPECT_EQ(jsonOf(keysOutOfOrder).dump(), R"({"a":2,"b":1,"c":null})");
    EXPECT_EQ(jsonOf(repeatedKey).dump(), R"({"a":9,"b":null})") << "the last of equal keys wins";
}

TEST(JsonMessageCodec, RefusesWhatTheCodecRefuses)
{
    Bytes tooDeep(600, 12);
    for (size_t i = 1; i < tooDeep.size(); i += 2)
        tooDeep[i] = 1;
    const Bytes cases[] = {
        {},
        {7, 5, 'a'},                 // a text past the end
        {7},                         // a text without its size
        {13, 1, 7, 1, 'a', 7, 9, 'b'}, // a map's text past the end
        {3, 1, 0},                   // a 32-bit integer cut short
        {12, 1, 4, 1, 2, 3},         // a 64-bit integer cut short in a list
        {12, 3, 0},                  // a list announcing more than it holds
        {13, 200, 7, 1, 'a', 0},     // a map announcing more than it holds
        {99},                        // no such type
        tooDeep,
    };
    for (const Bytes &bytes : cases) {
        ByteReader direct(bytes.data(), bytes.size());
        EXPECT_THROW(jsonCodec::readJson(direct), MessageCodecError) << bytes.size() << " bytes";
        ByteReader values(bytes.data(), bytes.size());
        EXPECT_THROW(StandardMessageCodec::readValue(values), MessageCodecError) << bytes.size() << " bytes";
    }
}

TEST(JsonMessageCodec, EnvelopesCarryTheValueOrTheFailure)
{
    const Json value{{"documents", Json::array({Json{{"id", "e1"}}})}};
    EXPECT_EQ(jsonCodec::encodeSuccessEnvelope(value), StandardMethodCodec::encodeSuccessEnvelope(jsonToEncodable(value)));
    const Bytes success = jsonCodec::encodeSuccessEnvelope(value);
    EXPECT_EQ(jsonCodec::decodeEnvelope(success.data(), success.size()), value);
    const Bytes trailing = [&] {
        Bytes bytes = success;
        bytes.push_back(0);
        return bytes;
    }();
    EXPECT_THROW(jsonCodec::decodeEnvelope(trailing.data(), trailing.size()), MessageCodecError);
    const Bytes failure = StandardMethodCodec::encodeErrorEnvelope("permission-denied", "No access", {});
    try {
        jsonCodec::decodeEnvelope(failure.data(), failure.size());
        ADD_FAILURE() << "an error envelope must throw";
    } catch (const PlatformException &e) {
        EXPECT_EQ(e.code(), "permission-denied");
        EXPECT_EQ(e.message(), "No access");
    }
    const Bytes call = jsonCodec::encodeMethodCall("query", Json{{"query", {{"collection", "Users"}}}});
    const MethodCall decoded = StandardMethodCodec::decodeMethodCall(call.data(), call.size());
    EXPECT_EQ(decoded.method, "query");
    EXPECT_EQ(encodableToJson(decoded.arguments), (Json{{"query", {{"collection", "Users"}}}}));
}

// A service reads every call's arguments this way: it must read what the codec's own call reader reads, and
// refuse what it refuses.
TEST(JsonMessageCodec, ReadsMethodCallsAsTheCodecDoes)
{
    const auto withTrailingByte = [](Bytes bytes) {
        bytes.push_back(0);
        return bytes;
    };
    const Bytes readable[] = {
        jsonCodec::encodeMethodCall("query", Json{{"query", {{"collection", "Users"}, {"limit", 15}}}}),
        jsonCodec::encodeMethodCall("get", Json{{"path", "Users/u1"}, {"merge", false}}),
        StandardMethodCodec::encodeMethodCall({"listen", EncodableValue()}),
        StandardMessageCodec::encodeMessage(EncodableValue(std::string("cancel"))),
    };
    for (const Bytes &bytes : readable) {
        const MethodCall expected = StandardMethodCodec::decodeMethodCall(bytes.data(), bytes.size());
        const jsonCodec::JsonMethodCall read = jsonCodec::decodeMethodCall(bytes.data(), bytes.size());
        EXPECT_EQ(read.method, expected.method);
        EXPECT_EQ(read.arguments.dump(), encodableToJson(expected.arguments).dump());
    }
    const Bytes refused[] = {
        {},
        StandardMessageCodec::encodeMessage(EncodableValue(int32_t(3))),
        withTrailingByte(jsonCodec::encodeMethodCall("get", Json{{"path", "Users/u1"}})),
        {7, 3, 'g', 'e', 't', 13, 2},
    };
    for (const Bytes &bytes : refused) {
        EXPECT_THROW(jsonCodec::decodeMethodCall(bytes.data(), bytes.size()), MessageCodecError) << bytes.size() << " bytes";
        EXPECT_THROW(StandardMethodCodec::decodeMethodCall(bytes.data(), bytes.size()), MessageCodecError);
    }
}

// A call of one argument is written without its map: the bytes must be those of the call with the map.
TEST(JsonMessageCodec, WritesACallOfOneArgumentAsTheCallWithItsMap)
{
    const Json values[] = {
        nullptr,
        Json{{"collection", "Posts"}, {"where", {{{"field", "organizationId"}, {"op", "=="}, {"value", "org1"}}}},
             {"orderBy", {{{"field", "postedAt"}, {"descending", true}}}}, {"limit", 15}, {"startAfter", {{"values", {int64_t(1) << 41}}}}},
        Json::array({1.5, "x", false}),
    };
    for (const Json &value : values)
        EXPECT_EQ(jsonCodec::encodeMethodCall("query", "query", value), jsonCodec::encodeMethodCall("query", Json{{"query", value}}))
            << value.dump();
}

// A document of many keys, as a map of counts by day grows to, reads in time proportional to its keys: the object
// once looked each key up by walking the keys before it, and 100,000 keys took seconds on the interface thread.
// Keys out of order (as an ordered document writes them) and a key of another type that reads as a text already
// there take the reading through its slower routes, which keep the last of equal keys in the first one's place.
TEST(JsonMessageCodec, ReadsAMapOfManyKeysInLinearTime)
{
    constexpr int kKeys = 100'000;
    EncodableMap map;
    Json reversed = Json::object();
    for (int n = kKeys; n > 0; --n)
        map.emplace(EncodableValue("k" + std::to_string(n)), EncodableValue(int64_t(n)));
    map.emplace(EncodableValue(int64_t(7)), EncodableValue(std::string("number")));
    map.emplace(EncodableValue(std::string("7")), EncodableValue(std::string("text")));
    const Bytes bytes = StandardMessageCodec::encodeMessage(EncodableValue(map));
    const auto started = std::chrono::steady_clock::now();
    const Json viaValues = viaMessageValues(bytes);
    const Json direct = jsonOf(bytes);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 5000);
    ASSERT_EQ(direct.size(), size_t(kKeys) + 1);
    EXPECT_EQ(direct.dump(), viaValues.dump());
    EXPECT_EQ(direct["7"], "text") << "the later of the two keys that read as 7";
    EXPECT_EQ(direct["k100000"], kKeys);
}
