#include "sdk/query-reply.h"

#include "embedding/json-message-codec.h"
#include "embedding/method-channel.h"
#include "embedding/standard-method-codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <typeinfo>
#include <vector>

using namespace movara;
using Bytes = std::vector<uint8_t>;

namespace {

/// Everything a read gave: each document's fields, or the failure's type and text.
std::string outcomeOf(const std::function<QuerySnapshot()> &read)
{
    try {
        std::string text;
        for (const DocumentSnapshot &d : read().docs)
            text += d.path + "|" + d.id + "|" + (d.exists ? "exists" : "missing") + "|" + d.data.dump() + "|" +
                    std::to_string(d.createTime) + "|" + std::to_string(d.updateTime) + "\n";
        return text.empty() ? "no documents" : text;
    } catch (const std::exception &e) {
        return std::string("failed: ") + typeid(e).name() + ": " + e.what();
    }
}

std::string plainOutcome(const Bytes &reply)
{
    return outcomeOf([&] { return QuerySnapshot::fromJson(embedding::jsonCodec::decodeEnvelope(reply.data(), reply.size())); });
}

std::string directOutcome(const Bytes &reply)
{
    return outcomeOf([&] { return readQueryReply(reply.data(), reply.size()); });
}

Json nested(int depth)
{
    Json value = Json::array();
    for (int i = 0; i < depth; ++i)
        value = Json{{"in", value}};
    return value;
}

Json document(const std::string &id, Json data)
{
    Json snapshot{{"createTime", 1700000000123}, {"exists", true}, {"id", id}, {"path", "Posts/" + id},
                  {"updateTime", 1700000000456}};
    snapshot["data"] = std::move(data);
    return snapshot;
}

Json with(Json snapshot, const Json &changes)
{
    snapshot.update(changes);
    return snapshot;
}

Bytes reply(const Json &value)
{
    return embedding::jsonCodec::encodeSuccessEnvelope(value);
}

/// A reply whose one document has its keys in the order given, which the service never writes.
Bytes replyWithKeys(const std::vector<std::pair<std::string, Json>> &fields)
{
    Bytes bytes{0};
    embedding::ByteWriter writer(bytes);
    const auto text = [&](const std::string &t) {
        writer.writeByte(embedding::StandardMessageCodec::String);
        writer.writeSize(t.size());
        writer.writeBytes(t.data(), t.size());
    };
    writer.writeByte(embedding::StandardMessageCodec::Map);
    writer.writeSize(1);
    text("documents");
    writer.writeByte(embedding::StandardMessageCodec::List);
    writer.writeSize(1);
    writer.writeByte(embedding::StandardMessageCodec::Map);
    writer.writeSize(fields.size());
    for (const auto &[key, value] : fields) {
        text(key);
        embedding::jsonCodec::writeJson(writer, value);
    }
    return bytes;
}

struct ReplyCase {
    const char *name;
    Bytes reply;
};

} // namespace

// The feed's pages are read this way: whatever the reply, the documents (values kept exactly) or the failure
// must be those of reading the reply's JSON.
TEST(QueryReplyRead, ReadsWhatTheReplysJsonReads)
{
    const Json values{{"nothing", nullptr},
                      {"count", 3},
                      {"negative", -7},
                      {"postedAt", int64_t(1) << 42},
                      {"smallest", std::numeric_limits<int64_t>::min()},
                      {"ratio", 0.25},
                      {"flag", false},
                      {"text", "\xC3\xA4 and \"quotes\""},
                      {"empty", ""},
                      {"attachment", {{"name", "a.pdf"}, {"size", 12}, {"meta", {{"pages", {1, 2, nullptr}}}}}},
                      {"list", Json::array({1, "two", 3.5, Json::object(), Json::array(), nullptr})}};
    const ReplyCase cases[] = {
        {"documents with every kind of value",
         reply({{"documents", {document("p1", values), document("p2", {{"title", "Post"}})}}})},
        {"a missing document and one without data",
         reply({{"documents", {Json{{"exists", false}, {"id", "p3"}, {"path", "Posts/p3"}}, document("p4", nullptr)}}})},
        {"keys the reader does not know", reply({{"documents", {with(document("p5", values), {{"readTime", 9}})}}, {"more", {1, 2}}})},
        {"no documents", reply({{"documents", Json::array()}})},
        {"null documents", reply({{"documents", nullptr}})},
        {"no documents key", reply(Json::object())},
        {"times as reals", reply({{"documents", {with(document("p6", {}), {{"createTime", 3.75}, {"updateTime", -2.5}})}}})},
        {"a time out of range", reply({{"documents", {with(document("p7", {}), {{"createTime", 1e300}})}}})},
        {"null fields", reply({{"documents", {Json{{"createTime", nullptr}, {"data", nullptr}, {"exists", nullptr}, {"id", "p8"}, {"path", "Posts/p8"}}}}})},
        {"data nested as deep as a reply may be", reply({{"documents", {document("p9", nested(253))}}})},
        {"data nested deeper than a reply may be", reply({{"documents", {document("p9", nested(254))}}})},
        {"keys out of order", replyWithKeys({{"path", "Posts/q"}, {"id", "q"}, {"exists", true}, {"data", {{"a", 1}}}})},
        {"a repeated key", replyWithKeys({{"id", "q"}, {"id", "r"}, {"path", "Posts/r"}})},
        {"a document without its path", reply({{"documents", {Json{{"exists", true}, {"id", "p"}}}}})},
        {"an id that is no text", reply({{"documents", {with(document("p", {}), {{"id", 5}})}}})},
        {"data that is no map", reply({{"documents", {document("p", "text")}}})},
        {"exists that is no flag", reply({{"documents", {with(document("p", {}), {{"exists", "yes"}})}}})},
        {"a document that is no map", reply({{"documents", {document("p", {}), 5}}})},
        {"documents that are no list", reply({{"documents", "x"}})},
        {"a reply that is no map", reply(Json::array({1}))},
        {"an error", embedding::StandardMethodCodec::encodeErrorEnvelope("permission-denied", "No access", {})},
        {"a reply cut short", [&values] {
             Bytes bytes = reply({{"documents", {document("p", values)}}});
             bytes.resize(bytes.size() - 3);
             return bytes;
         }()},
        {"bytes after the reply", [&values] {
             Bytes bytes = reply({{"documents", {document("p", values)}}});
             bytes.push_back(0);
             return bytes;
         }()},
        {"a list announcing more than the reply holds", Bytes{0, 13, 1, 7, 9, 'd', 'o', 'c', 'u', 'm', 'e', 'n', 't', 's', 12, 200, 0}},
        // A time that fits in 32 bits is carried as such, and read as such without JSON in between.
        {"times that fit in 32 bits, and a document after them",
         reply({{"documents", {with(document("p10", {{"n", 1}}), {{"createTime", 5}, {"updateTime", -7}}), document("p11", {})}}})},
        {"a flag and a time given as null, and a flag that is a number",
         reply({{"documents", {with(document("p12", {}), {{"exists", nullptr}, {"updateTime", nullptr}}),
                               with(document("p13", {}), {{"exists", 0}})}}})},
    };
    for (const ReplyCase &c : cases)
        EXPECT_EQ(directOutcome(c.reply), plainOutcome(c.reply)) << c.name;

    // The usual reply, read in full, and the failures that matter, as they reach the caller.
    const QuerySnapshot read = readQueryReply(cases[0].reply.data(), cases[0].reply.size());
    ASSERT_EQ(read.docs.size(), 2u);
    // The message holds a map's keys in the order of their texts, and so does the data read from it.
    const Bytes carried = reply(values);
    EXPECT_EQ(read.docs[0].data, embedding::jsonCodec::decodeEnvelope(carried.data(), carried.size()));
    EXPECT_EQ(read.docs[0].data.dump(), nlohmann::json(values).dump());
    EXPECT_EQ(read.docs[0].path, "Posts/p1");
    EXPECT_EQ(read.docs[0].createTime, 1700000000123);
    EXPECT_THROW(readQueryReply(cases[13].reply.data(), cases[13].reply.size()), JsonTypeError);
    EXPECT_THROW(readQueryReply(cases[20].reply.data(), cases[20].reply.size()), embedding::PlatformException);
    EXPECT_THROW(readQueryReply(cases[21].reply.data(), cases[21].reply.size()), embedding::MessageCodecError);
}
