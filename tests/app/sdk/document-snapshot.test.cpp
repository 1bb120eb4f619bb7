#include "sdk/document-snapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace movara;

namespace {

Json snapshotNestedData(int depth)
{
    Json value = Json::object();
    for (int i = 0; i < depth; ++i)
        value = Json{{"inner", value}};
    return value;
}

Json snapshotQueryReply()
{
    return Json{{"documents",
                 {{{"path", "Users/u1/ExerciseEntries/e1"}, {"id", "e1"}, {"exists", true},
                   {"data", {{"name", "Squat"}, {"sets", {{{"reps", 8}}}}}}, {"createTime", 3}, {"updateTime", 4}},
                  {{"path", "Users/u2/ExerciseEntries/e2"}, {"id", "e2"}, {"exists", false}}}}};
}

std::string snapshotReadFailure(const std::function<void()> &read)
{
    try {
        read();
    } catch (const JsonTypeError &e) {
        return e.key();
    }
    return "";
}

} // namespace

// A reply given up is read as one borrowed is: the same documents, and the same refusals.
TEST(QuerySnapshotRead, AGivenUpReplyReadsAsABorrowedOne)
{
    const Json reply = snapshotQueryReply();
    const QuerySnapshot borrowed = QuerySnapshot::fromJson(reply);
    const QuerySnapshot taken = QuerySnapshot::fromJson(Json(reply));
    ASSERT_EQ(taken.docs.size(), 2u);
    ASSERT_EQ(borrowed.docs.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(taken.docs[i].path, borrowed.docs[i].path);
        EXPECT_EQ(taken.docs[i].id, borrowed.docs[i].id);
        EXPECT_EQ(taken.docs[i].exists, borrowed.docs[i].exists);
        EXPECT_EQ(taken.docs[i].data, borrowed.docs[i].data);
        EXPECT_EQ(taken.docs[i].createTime, borrowed.docs[i].createTime);
        EXPECT_EQ(taken.docs[i].updateTime, borrowed.docs[i].updateTime);
    }
    EXPECT_EQ(taken.docs[0].data, reply["documents"][0]["data"]);
    EXPECT_TRUE(taken.docs[1].data.is_null());
    EXPECT_TRUE(QuerySnapshot::fromJson(Json::object()).docs.empty());

    struct Case {
        const char *name;
        std::function<void(Json &)> change;
        const char *failingKey;
    };
    const Case cases[] = {
        {"a document that is no object", [](Json &r) { r["documents"][1] = 5; }, "documents"},
        {"documents that are no list", [](Json &r) { r["documents"] = "x"; }, "documents"},
        {"a document without its path", [](Json &r) { r["documents"][0].erase("path"); }, "path"},
        {"data nested too deep", [](Json &r) { r["documents"][0]["data"] = snapshotNestedData(json::kMaxDepth + 1); }, "data"},
    };
    for (const Case &c : cases) {
        Json bad = snapshotQueryReply();
        c.change(bad);
        EXPECT_EQ(snapshotReadFailure([&] { QuerySnapshot::fromJson(bad); }), c.failingKey) << c.name;
        EXPECT_EQ(snapshotReadFailure([&] { QuerySnapshot::fromJson(Json(bad)); }), c.failingKey) << c.name;
    }
}
