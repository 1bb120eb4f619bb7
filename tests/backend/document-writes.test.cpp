#include "document-store-fixture.h"

#include "backend/documents/document-limits.h"
#include "backend/documents/field-values.h"
#include "backend/sqlite-database.h"
#include "support/nested-json.h"

#include <sqlite3.h>

#include <limits>

using namespace movara::backend;
using movara::backend::test_support::DocumentStoreTest;
using movara::test_support::nestedObject;

namespace {

Json op(const char *name, Json extra = Json::object())
{
    extra[fieldValues::kOperationKey] = name;
    return extra;
}

} // namespace

TEST_F(DocumentStoreTest, WriteFormsReplaceMergeUpdateAddAndDelete)
{
    const std::string path = "Users/alice/ExerciseEntries/e1";
    store->set("alice", path, {{"reps", 5}, {"weights", {{"left", 10}, {"right", 12}}}, {"note", "x"}});

    store->set("alice", path, {{"weights", {{"left", 11}}}, {"extra", true}}, true);
    EXPECT_EQ(dataOf(path), (Json{{"reps", 5}, {"weights", {{"left", 11}, {"right", 12}}}, {"note", "x"}, {"extra", true}}));

    store->update("alice", path, {{"weights.right", 13}, {"deep.new.field", "y"}, {"note", {{"whole", 1}}}});
    EXPECT_EQ(dataOf(path)["weights"], (Json{{"left", 11}, {"right", 13}}));
    EXPECT_EQ(dataOf(path)["deep"], (Json{{"new", {{"field", "y"}}}}));
    EXPECT_EQ(dataOf(path)["note"], (Json{{"whole", 1}}));

    store->set("alice", path, {{"only", 1}});
    EXPECT_EQ(dataOf(path), (Json{{"only", 1}}));

    EXPECT_EQ(errorCode([&] { store->update("alice", "Users/alice/ExerciseEntries/missing", {{"a", 1}}); }), "not-found");
    EXPECT_FALSE(store->get("alice", "Users/alice/ExerciseEntries/missing"));

    store->remove("alice", path);
    EXPECT_FALSE(store->get("alice", path));
    EXPECT_EQ(errorCode([&] { store->remove("alice", path); }), "");

    const std::string added = store->add("alice", "Users/alice/ExerciseEntries", {{"reps", 1}});
    ASSERT_TRUE(added.starts_with("Users/alice/ExerciseEntries/"));
    EXPECT_EQ(store->get("alice", added)->id().size(), 20u);
    EXPECT_NE(store->add("alice", "Users/alice/ExerciseEntries", {{"reps", 1}}), added);
}

TEST_F(DocumentStoreTest, FieldOperationsApplyAtCommit)
{
    const std::string path = "Users/alice/Stats/s";
    store->set("alice", path, {{"count", 2}, {"load", 1.5}, {"tags", {"a", "b"}}, {"gone", 1}, {"text", "t"}});
    now = kNow + 500;
    store->update("alice", path,
                  {{"count", op("increment", {{"operand", 3}})},
                   {"load", op("increment", {{"operand", 1}})},
                   {"text", op("increment", {{"operand", 2}})},
                   {"fresh", op("increment", {{"operand", 4}})},
                   {"tags", op("arrayUnion", {{"elements", {"b", "c", "c"}}})},
                   {"gone", op("delete")},
                   {"at", op("serverTimestamp")},
                   {"nested.list", op("arrayRemove", {{"elements", {1}}})}});
    const Json data = dataOf(path);
    EXPECT_EQ(data["count"], 5);
    EXPECT_TRUE(data["count"].is_number_integer());
    EXPECT_DOUBLE_EQ(data["load"].get<double>(), 2.5);
    EXPECT_EQ(data["text"], 2) << "a non-number field becomes the operand";
    EXPECT_EQ(data["fresh"], 4);
    EXPECT_EQ(data["tags"], (Json{"a", "b", "c"}));
    EXPECT_FALSE(data.contains("gone"));
    EXPECT_EQ(data["at"], kNow + 500);
    EXPECT_EQ(data["nested"]["list"], Json::array());

    store->set("alice", path, {{"tags", op("arrayRemove", {{"elements", {"a"}}})}, {"count", op("delete")}}, true);
    EXPECT_EQ(dataOf(path)["tags"], (Json{"b", "c"}));
    EXPECT_FALSE(dataOf(path).contains("count"));

    const auto document = store->get("alice", path);
    EXPECT_EQ(document->createTime, kNow);
    EXPECT_EQ(document->updateTime, kNow + 500);
}

namespace {

struct IncrementCase {
    const char *what;
    Json stored;
    Json operand;
    /// The stored sum, or null when the increment is refused and the field keeps its value.
    Json sum;
};

void PrintTo(const IncrementCase &c, std::ostream *out)
{
    *out << c.what;
}

} // namespace

class IncrementRange : public DocumentStoreTest, public ::testing::WithParamInterface<IncrementCase> {};

TEST_P(IncrementRange, StoresTheSumOrRefusesWhatNoNumberOfTheFieldHolds)
{
    const IncrementCase &c = GetParam();
    const std::string path = "Users/alice/Stats/s";
    store->set("alice", path, {{"count", c.stored}});
    const std::string code = errorCode([&] { store->update("alice", path, {{"count", op("increment", {{"operand", c.operand}})}}); });
    EXPECT_EQ(code, c.sum.is_null() ? "invalid-argument" : "");
    EXPECT_EQ(dataOf(path)["count"], c.sum.is_null() ? c.stored : c.sum);
    if (c.sum.is_number_integer())
        EXPECT_TRUE(dataOf(path)["count"].is_number_integer()) << "a whole sum stays a whole number";
}

constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();
constexpr int64_t kSmallest = std::numeric_limits<int64_t>::min();

INSTANTIATE_TEST_SUITE_P(
    DocumentStoreTest, IncrementRange,
    ::testing::Values(IncrementCase{"up to the largest whole number", kLargest - 1, 1, kLargest},
                      IncrementCase{"past the largest whole number", kLargest, 1, Json()},
                      IncrementCase{"below the smallest whole number", kSmallest, -1, Json()},
                      IncrementCase{"a whole and a real number", kLargest, 0.5, double(kLargest) + 0.5},
                      IncrementCase{"two large reals", 1e308, 1e308, Json()},
                      IncrementCase{"two large negative reals", -1e308, -1e308, Json()},
                      IncrementCase{"reals that stay in range", 1e308, -1e308, 0.0}),
    [](const auto &info) {
        std::string name;
        for (const char *c = info.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST_F(DocumentStoreTest, ArrayUnionAndRemovalMatchElementsByValue)
{
    const std::string path = "Users/alice/Stats/s";
    store->set("alice", path, {{"list", {1, {{"a", 1}, {"b", 2}}, "x", 1}}});
    store->update("alice", path, {{"list", op("arrayUnion", {{"elements", {1.0, {{"a", 1}, {"b", 2}}, {{"b", 2}, {"a", 1}}, "y", "y"}}})}});
    EXPECT_EQ(dataOf(path)["list"], (Json{1, {{"a", 1}, {"b", 2}}, "x", 1, {{"b", 2}, {"a", 1}}, "y"}))
        << "equal numbers of either kind are one element; maps are equal with their keys in the same order";
    store->update("alice", path, {{"list", op("arrayRemove", {{"elements", {1.0, "y", "absent", {{"a", 1}, {"b", 2}}}}})}});
    EXPECT_EQ(dataOf(path)["list"], (Json{"x", {{"b", 2}, {"a", 1}}})) << "every equal element goes";
}

TEST_F(DocumentStoreTest, AnArrayMergeWritesOnlyTheMatchingMapsAndOnlyForTheOwner)
{
    const std::string path = "Users/alice/ExerciseEntries/e1";
    store->set("alice", path, {{"sets", {{{"id", "s1"}, {"reps", 5}}, {{"id", "s2"}, {"reps", 6}}, "loose"}}, {"name", "Squat"}});
    // Another writer changed the first set after the page had read the entry: the merge must not undo it.
    Json sets = dataOf(path)["sets"];
    sets[0]["note"] = "meanwhile";
    store->update("alice", path, {{"sets", sets}});

    const Json merge = op("arrayMergeWhere", {{"match", {{"id", "s2"}}}, {"fields", {{"feedbackSeenAt", 42}}}});
    store->update("alice", path, {{"sets", merge}});
    EXPECT_EQ(dataOf(path)["sets"],
              (Json{{{"id", "s1"}, {"reps", 5}, {"note", "meanwhile"}}, {{"id", "s2"}, {"reps", 6}, {"feedbackSeenAt", 42}}, "loose"}));
    EXPECT_EQ(dataOf(path)["name"], "Squat");

    EXPECT_EQ(errorCode([&] { store->update("bob", path, {{"sets", merge}}); }), "permission-denied")
        << "another user of the organisation who is not its coach writes nothing into the entry";
    EXPECT_EQ(errorCode([&] { store->update("alice", path, {{"sets", op("arrayMergeWhere", {{"match", Json::object()}, {"fields", Json::object()}})}}); }),
              "invalid-argument");
    EXPECT_EQ(errorCode([&] { store->update("alice", path, {{"sets", op("arrayMergeWhere", {{"match", {{"id", "s1"}}}, {"fields", {{"__fieldValue", 1}}}})}}); }),
              "invalid-argument");
    EXPECT_FALSE(dataOf(path)["sets"][1].contains("__fieldValue"));
}

TEST_F(DocumentStoreTest, RefusesFieldPathsLongerThanTheHostedLimit)
{
    const std::string path = "Users/alice/Stats/s";
    store->set("alice", path, {{"n", 1}});
    const std::string longest(documentLimits::kMaxFieldPathBytes, 'f');
    EXPECT_EQ(errorCode([&] { store->update("alice", path, {{longest, 1}}); }), "");
    EXPECT_EQ(errorCode([&] { store->update("alice", path, {{longest + "f", 1}}); }), "invalid-argument");
    EXPECT_EQ(errorCode([&] { store->query("alice", DocumentQuery::fromJson({{"collection", "Users/alice/Stats"},
                                                                             {"orderBy", {{{"field", longest + "f"}}}}})); }),
              "invalid-argument");
    EXPECT_EQ(dataOf(path).size(), 2u) << "the refused update changed nothing";
}

TEST_F(DocumentStoreTest, RefusesDataADocumentCannotHold)
{
    const struct Case {
        const char *name;
        Json data;
        bool merge;
    } cases[] = {
        {"delete in a replace", {{"a", op("delete")}}, false},
        {"empty key", {{"", 1}}, true},
        {"reserved key", {{"nested", {{"__meta", 1}}}}, false},
        {"NaN", {{"load", std::nan("")}}, false},
        {"operation in a list", {{"list", {op("serverTimestamp")}}}, true},
        {"unknown operation", {{"a", op("explode")}}, true},
        {"not a map", Json::array({1, 2}), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorCode([&] { store->set("alice", "Users/alice/Stats/bad", c.data, c.merge); }), "invalid-argument");
    }
    EXPECT_FALSE(store->get("alice", "Users/alice/Stats/bad"));
    EXPECT_EQ(errorCode([&] { store->update("alice", "Users/alice", {{"a..b", 1}}); }), "invalid-argument");
}

TEST_F(DocumentStoreTest, RefusesMalformedPaths)
{
    const std::string longSegment(DocumentPath::kMaxSegmentBytes + 1, 'x');
    for (const std::string &path : std::vector<std::string>{"", "Users", "Users/", "/Users/alice", "Users//x", "Users/.", "Users/..",
                                   "Users/alice/Entries", "Users/__id__", "Users/" + longSegment,
                                   std::string("Users/a\nb"), std::string("Users/alice/../bob")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(errorCode([&] { store->set("alice", path, {{"a", 1}}); }), "invalid-argument");
        EXPECT_EQ(errorCode([&] { store->get("alice", path); }), "invalid-argument");
    }
    EXPECT_EQ(errorCode([&] { store->add("alice", "Users/alice", {{"a", 1}}); }), "invalid-argument");
    EXPECT_EQ(errorCode([&] { store->get("../alice", "Users/alice"); }), "invalid-argument");
}

TEST_F(DocumentStoreTest, ABatchCommitsWholeOrNotAtAll)
{
    store->commit("alice", {{DocumentWrite::Kind::set, "Users/alice/Stats/a", {{"n", 1}}},
                            {DocumentWrite::Kind::set, "Users/alice/Stats/b", {{"n", 1}}}});
    const auto failing = [&](DocumentWrite last) {
        return errorCode([&] {
            store->commit("alice", {{DocumentWrite::Kind::set, "Users/alice/Stats/a", {{"n", 2}}},
                                    {DocumentWrite::Kind::remove, "Users/alice/Stats/b", {}},
                                    std::move(last)});
        });
    };
    EXPECT_EQ(failing({DocumentWrite::Kind::update, "Users/alice/Stats/missing", {{"n", 2}}}), "not-found");
    EXPECT_EQ(failing({DocumentWrite::Kind::set, "Users/carol/Stats/a", {{"n", 2}}}), "permission-denied");
    EXPECT_EQ(failing({DocumentWrite::Kind::set, "Users/alice/Stats/c", {{"", 2}}}), "invalid-argument");
    EXPECT_EQ(dataOf("Users/alice/Stats/a"), (Json{{"n", 1}}));
    EXPECT_EQ(dataOf("Users/alice/Stats/b"), (Json{{"n", 1}}));
}

TEST_F(DocumentStoreTest, ValuesReachSqlOnlyAsBoundParameters)
{
    const std::string hostile = "x'); DROP TABLE documents; --";
    const std::string path = "Users/alice/Notes/" + std::string("a'\"; DELETE FROM documents; --");
    store->set("alice", path, {{"text", hostile}, {hostile, hostile}});
    EXPECT_EQ(dataOf(path)["text"], hostile);

    DocumentQuery query{.collection = "Users/alice/Notes", .filters = {{"text", "==", hostile}}};
    ASSERT_EQ(store->query("alice", query).size(), 1u);
    query.filters = {{"text", "==", "' OR 1=1 --"}};
    EXPECT_TRUE(store->query("alice", query).empty());
    // Field names travel as bound JSON paths; names that would change the path's meaning are refused.
    query.filters = {{"a\").x", "==", 1}};
    EXPECT_EQ(errorCode([&] { store->query("alice", query); }), "invalid-argument");
    EXPECT_TRUE(store->get("alice", "Users/bob"));
}

TEST_F(DocumentStoreTest, DataSurvivesReopening)
{
    store->set("alice", "Users/alice/Stats/a", {{"n", 1}});
    const int64_t version = store->get("alice", "Users/alice/Stats/a")->version;
    reopen();
    EXPECT_EQ(dataOf("Users/alice/Stats/a"), (Json{{"n", 1}}));
    store->set("alice", "Users/alice/Stats/a", {{"n", 2}});
    EXPECT_GT(store->get("alice", "Users/alice/Stats/a")->version, version);
}

TEST_F(DocumentStoreTest, ReopeningManyDocumentsReadsFewOfThemAndTheVersionsGoOn)
{
    // Some 3 MB of documents, more than a connection's page cache holds: a store that read them all to learn
    // its last version would fill its cache, and take that long, on every start.
    const std::string filler(1000, 'x');
    for (int batch = 0; batch < 6; ++batch) {
        std::vector<DocumentWrite> writes;
        for (int i = 0; i < 500; ++i)
            writes.push_back({DocumentWrite::Kind::set, "Users/alice/Stats/s" + std::to_string(batch * 500 + i),
                              Json{{"filler", filler}}, false});
        store->commitAsServer(writes);
    }
    const int64_t last = store->get("alice", "Users/alice/Stats/s2999")->version;
    store.reset();
    const sqlite3_int64 before = sqlite3_memory_used();
    reopen();
    EXPECT_LT(sqlite3_memory_used() - before, 512 * 1024);
    store->set("alice", "Users/alice/Stats/s0", {{"n", 1}});
    EXPECT_GT(store->get("alice", "Users/alice/Stats/s0")->version, last);
}

TEST_F(DocumentStoreTest, RefusesDataNestedTooDeepAndNeverStoresIt)
{
    // nestedObject(n) is the document itself and n - 1 maps below it: its deepest field lies at n - 1.
    const int deepest = int(documentLimits::kMaxDepth) + 1;
    EXPECT_EQ(errorCode([&] { store->set("alice", "Users/alice/Stats/deep", nestedObject(deepest)); }), "");
    EXPECT_EQ(errorCode([&] { store->set("alice", "Users/alice/Stats/deep", nestedObject(deepest + 1)); }),
              "invalid-argument");
    EXPECT_EQ(errorCode([&] { store->set("alice", "Users/alice/Stats/deeper", nestedObject(kMaxDocumentDepth + 1)); }),
              "invalid-argument");
    // A field path adds its own levels to the value's.
    EXPECT_EQ(errorCode([&] { store->update("alice", "Users/alice", {{"x.y", nestedObject(deepest - 1)}}); }),
              "invalid-argument");
    EXPECT_EQ(dataOf("Users/alice/Stats/deep"), nestedObject(deepest));
}

TEST_F(DocumentStoreTest, StoredTextNestedTooDeepFailsTheReadInsteadOfTheStack)
{
    std::string text;
    for (int i = 0; i < 100'000; ++i)
        text += "{\"a\":";
    text += "1" + std::string(100'000, '}');
    store.reset();
    {
        SqliteDatabase db(fileName());
        SqliteStatement plant(db, "UPDATE documents SET data = ? WHERE path = 'Users/carol'");
        plant.bind(text).run();
    }
    reopen();
    EXPECT_EQ(errorCode([&] { store->get("carol", "Users/carol"); }), "internal");
    EXPECT_EQ(dataOf("Users/alice")["name"], "Alice");
}
