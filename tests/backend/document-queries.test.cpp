#include "document-store-fixture.h"
#include "backend/documents/field-indexes.h"

using namespace movara::backend;
using movara::backend::test_support::DocumentStoreTest;

namespace {

std::vector<std::string> idsOf(const std::vector<StoredDocument> &documents)
{
    std::vector<std::string> ids;
    for (const auto &document : documents)
        ids.push_back(document.id());
    return ids;
}

struct QueryCase {
    const char *name;
    std::function<void(DocumentQuery &)> shape;
    std::vector<std::string> expected;
};

class DocumentQueries : public DocumentStoreTest {
protected:
    void SetUp() override
    {
        DocumentStoreTest::SetUp();
        store->commit("alice", {
            {DocumentWrite::Kind::set, "Users/alice/Entries/e1", {{"n", 1}, {"name", "a"}, {"tags", {"x", "y"}}}},
            {DocumentWrite::Kind::set, "Users/alice/Entries/e2", {{"n", 2}, {"name", "b"}, {"tags", {"y"}}}},
            {DocumentWrite::Kind::set, "Users/alice/Entries/e3", {{"n", 3}, {"name", "c"}, {"tags", Json::array()}}},
            {DocumentWrite::Kind::set, "Users/alice/Entries/e4", {{"n", "3"}, {"name", "d"}}},
            {DocumentWrite::Kind::set, "Users/alice/Entries/e5", {{"n", nullptr}, {"name", "e"}}},
            {DocumentWrite::Kind::set, "Users/alice/Entries/e6", {{"n", 2.0}, {"name", "f"}, {"nested", {{"k", 1}}}}},
            {DocumentWrite::Kind::set, "Users/alice/Other/e7", {{"n", 1}}},
        });
    }
};

TEST_F(DocumentQueries, FiltersOrderingLimitsAndCursors)
{
    using F = FieldFilter;
    const QueryCase cases[] = {
        {"all in path order", [](auto &) {}, {"e1", "e2", "e3", "e4", "e5", "e6"}},
        {"== matches numbers of either kind", [](auto &q) { q.filters = {F{"n", "==", 2}}; }, {"e2", "e6"}},
        {"== on a text", [](auto &q) { q.filters = {F{"n", "==", "3"}}; }, {"e4"}},
        {"== null", [](auto &q) { q.filters = {F{"n", "==", nullptr}}; }, {"e5"}},
        {"== on a nested field", [](auto &q) { q.filters = {F{"nested.k", "==", 1}}; }, {"e6"}},
        {"!= leaves out null and missing", [](auto &q) { q.filters = {F{"n", "!=", 2}}; }, {"e1", "e3", "e4"}},
        {"< compares numbers only", [](auto &q) { q.filters = {F{"n", "<", 3}}; }, {"e1", "e2", "e6"}},
        {">= compares numbers only", [](auto &q) { q.filters = {F{"n", ">=", 2}}; }, {"e2", "e6", "e3"}},
        {"range on texts", [](auto &q) { q.filters = {F{"name", ">", "d"}}; }, {"e5", "e6"}},
        {"in", [](auto &q) { q.filters = {F{"n", "in", {1, "3"}}}; }, {"e1", "e4"}},
        {"not-in", [](auto &q) { q.filters = {F{"n", "not-in", {1, 2}}}; }, {"e3", "e4"}},
        {"array-contains", [](auto &q) { q.filters = {F{"tags", "array-contains", "y"}}; }, {"e1", "e2"}},
        {"array-contains-any", [](auto &q) { q.filters = {F{"tags", "array-contains-any", {"x", "z"}}}; }, {"e1"}},
        {"two filters", [](auto &q) { q.filters = {F{"tags", "array-contains", "y"}, F{"n", ">", 1}}; }, {"e2"}},
        {"order by kind then value", [](auto &q) { q.orderBy = {{"n"}}; }, {"e5", "e1", "e2", "e6", "e3", "e4"}},
        {"descending with limit", [](auto &q) { q.orderBy = {{"name", true}}; q.limit = 2; }, {"e6", "e5"}},
        {"limit to last", [](auto &q) { q.orderBy = {{"n"}}; q.limit = 2; q.limitToLast = true; }, {"e3", "e4"}},
        {"start after a value", [](auto &q) { q.orderBy = {{"n"}}; q.start = QueryCursor{{2}}; }, {"e3", "e4"}},
        {"start at a value", [](auto &q) { q.orderBy = {{"n"}}; q.start = QueryCursor{{2}, {}, true}; },
         {"e2", "e6", "e3", "e4"}},
        {"end before a value", [](auto &q) { q.orderBy = {{"n"}}; q.end = QueryCursor{{2}}; }, {"e5", "e1"}},
        {"end at a value", [](auto &q) { q.orderBy = {{"n"}}; q.end = QueryCursor{{1}, {}, true}; }, {"e5", "e1"}},
        {"start after a document breaks ties by path",
         [](auto &q) { q.orderBy = {{"n"}}; q.start = QueryCursor{{}, "Users/alice/Entries/e2"}; }, {"e6", "e3", "e4"}},
        {"start after a value, descending",
         [](auto &q) { q.orderBy = {{"n", true}}; q.start = QueryCursor{{3}}; }, {"e6", "e2", "e1", "e5"}},
        {"a page of a filtered, ordered query",
         [](auto &q) { q.filters = {F{"name", ">=", "b"}}; q.orderBy = {{"name"}}; q.start = QueryCursor{{"c"}}; q.limit = 2; },
         {"e4", "e5"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DocumentQuery query{.collection = "Users/alice/Entries"};
        c.shape(query);
        EXPECT_EQ(idsOf(store->query("alice", query)), c.expected);
        EXPECT_EQ(store->count("alice", query), int64_t(c.expected.size()));
    }
}

TEST_F(DocumentQueries, RefusesMalformedQueries)
{
    const QueryCase cases[] = {
        {"unknown operator", [](auto &q) { q.filters = {FieldFilter{"n", "~", 1}}; }, {}},
        {"in without a list", [](auto &q) { q.filters = {FieldFilter{"n", "in", 1}}; }, {}},
        {"more cursor values than orderings", [](auto &q) { q.start = QueryCursor{{1}}; }, {}},
        {"a document path as collection", [](auto &q) { q.collection = "Users/alice"; }, {}},
        {"cursor document missing", [](auto &q) { q.orderBy = {{"n"}}; q.start = QueryCursor{{}, "Users/alice/Entries/none"}; }, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DocumentQuery query{.collection = "Users/alice/Entries"};
        c.shape(query);
        EXPECT_EQ(errorCode([&] { store->query("alice", query); }), "invalid-argument");
    }
    EXPECT_EQ(errorCode([] { DocumentQuery::fromJson({{"collection", "A"}, {"limitToLast", true}}); }), "invalid-argument");
}

TEST_F(DocumentQueries, ReadsTheWireForm)
{
    const DocumentQuery query = DocumentQuery::fromJson(Json::parse(R"({
        "collection": "Users/alice/Entries", "where": [{"field": "n", "op": ">=", "value": 2}],
        "orderBy": [{"field": "n", "descending": true}], "limit": 2, "startAfter": {"values": [3]}})"));
    EXPECT_EQ(idsOf(store->query("alice", query)), (std::vector<std::string>{"e6", "e2"}));
}

#ifdef MOVARA_FAULT_SWITCHES
// The switch fails the reads of one collection only, leaves what is stored alone and lets them work again.
TEST_F(DocumentQueries, TheFaultSwitchFailsOneCollectionsQueriesUntilItIsTurnedOff)
{
    DocumentQuery entries{.collection = "Users/alice/Entries"};
    DocumentQuery other{.collection = "Users/alice/Other"};
    store->setFailingQueries("Users/alice/Entries");
    EXPECT_EQ(test_support::errorCode([&] { store->query("alice", entries); }), "unavailable");
    EXPECT_EQ(test_support::errorCode([&] { store->query("alice", entries); }), "unavailable") << "until turned off";
    EXPECT_EQ(idsOf(store->query("alice", other)), (std::vector<std::string>{"e7"}));
    EXPECT_TRUE(store->get("alice", "Users/alice/Entries/e1")) << "documents are still read one by one";
    store->setFailingQueries("");
    EXPECT_EQ(store->query("alice", entries).size(), 6u);
}

// The write switch fails the one next commit that writes into the collection, whole (nothing of the batch is
// stored), leaves writes elsewhere alone while it waits, and is off after it failed once.
TEST_F(DocumentQueries, TheWriteFaultSwitchFailsTheNextCommitIntoTheCollectionOnce)
{
    const DocumentQuery entries{.collection = "Users/alice/Entries"};
    store->failNextWriteIn("Entries");
    store->set("alice", "Users/alice/Other/e8", {{"n", 8}});
    EXPECT_TRUE(store->get("alice", "Users/alice/Other/e8")) << "another collection is written while the switch waits";
    EXPECT_EQ(test_support::errorCode([&] {
                  store->commit("alice", {{DocumentWrite::Kind::set, "Users/alice/Other/e9", {{"n", 9}}},
                                          {DocumentWrite::Kind::set, "Users/alice/Entries/e9", {{"n", 9}}}});
              }),
              "unavailable");
    EXPECT_FALSE(store->get("alice", "Users/alice/Other/e9")) << "nothing of the failed batch is stored";
    EXPECT_EQ(store->query("alice", entries).size(), 6u);
    store->set("alice", "Users/alice/Entries/e9", {{"n", 9}});
    EXPECT_EQ(store->query("alice", entries).size(), 7u) << "the switch failed one commit only";
}
#endif

TEST_F(DocumentStoreTest, CollectionGroupQueriesReachOnlyWhatTheCallerMay)
{
    store->set("alice", "Posts/p1", {{"organizationId", "org1"}, {"uid", "bob"}, {"creatorUid", "alice"}});
    store->set("carol", "Posts/p2", {{"uid", "carol"}, {"creatorUid", "carol"}});
    store->set("alice", "Posts/p1/Comments/c1", {{"at", 2}, {"creatorUid", "alice"}});
    store->set("bob", "Posts/p1/Comments/c2", {{"at", 1}, {"creatorUid", "bob"}});
    store->set("carol", "Posts/p2/Comments/c3", {{"at", 0}, {"creatorUid", "carol"}});
    store->set("alice", "Users/alice/Comments/c4", {{"at", 3}});

    DocumentQuery group{.collection = "Comments", .collectionGroup = true, .orderBy = {{"at"}}};
    EXPECT_EQ(idsOf(store->query("alice", group)), (std::vector<std::string>{"c2", "c1", "c4"}));
    EXPECT_EQ(idsOf(store->query("carol", group)), (std::vector<std::string>{"c3"}));
    // Organisation members reach the organisation's posts, but not what lies under another member's user
    // document; the organisation's coaches do.
    EXPECT_EQ(store->count("bob", group), 2);
    serverSet("Users/bob", {{"isCoach", true}});
    EXPECT_EQ(store->count("bob", group), 3);
}

TEST_F(DocumentStoreTest, AccessRulesKeepEachCallerToTheirOwnDocuments)
{
    store->set("alice", "Routines/r1", {{"uid", "alice"}});
    store->set("bob", "Routines/r2", {{"uid", "bob"}, {"organizationId", "org1"}, {"availability", "public"}});
    store->set("carol", "Routines/r3", {{"uid", "carol"}});
    store->set("carol", "MessageThreads/t1", {{"participants", {"alice", "carol"}}});
    store->set("alice", "MessageThreads/t1/Messages/m1", {{"text", "hi"}});
    serverSet("Organizations/org1", {{"name", "One"}});

    const DocumentQuery routines{.collection = "Routines"};
    EXPECT_EQ(idsOf(store->query("alice", routines)), (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(idsOf(store->query("carol", routines)), (std::vector<std::string>{"r3"}));

    const struct Case {
        const char *name;
        std::function<void()> call;
        const char *code;
    } cases[] = {
        {"read another's document", [&] { store->get("alice", "Routines/r3"); }, "permission-denied"},
        {"read under another user", [&] { store->get("alice", "Users/carol/Entries/x"); }, "permission-denied"},
        {"overwrite another's document", [&] { store->set("alice", "Routines/r3", {{"uid", "alice"}}); }, "permission-denied"},
        {"update another's document", [&] { store->update("alice", "Routines/r3", {{"x", 1}}); }, "permission-denied"},
        {"delete another's document", [&] { store->remove("alice", "Routines/r3"); }, "permission-denied"},
        {"give a document away", [&] { store->set("alice", "Routines/r1", {{"uid", "carol"}}); }, "permission-denied"},
        {"create for someone else", [&] { store->set("alice", "Routines/r9", {{"uid", "carol"}}); }, "permission-denied"},
        {"a collection without rules", [&] { store->set("alice", "Secrets/s", {{"uid", "alice"}}); }, "permission-denied"},
        {"a thread without the caller", [&] { store->get("bob", "MessageThreads/t1/Messages/m1"); }, "permission-denied"},
        {"another organisation", [&] { store->get("carol", "Organizations/org1"); }, "permission-denied"},
        {"signed out", [&] { store->get("", "Users/alice"); }, "unauthenticated"},
        {"own organisation's document", [&] { store->get("alice", "Routines/r2"); }, ""},
        {"a participant's thread", [&] { store->get("carol", "MessageThreads/t1/Messages/m1"); }, ""},
        {"own organisation", [&] { store->get("bob", "Organizations/org1"); }, ""},
        {"another's missing document", [&] { store->get("alice", "Routines/none"); }, "permission-denied"},
        {"a missing document under another user", [&] { store->get("alice", "Users/dave/Entries/x"); }, "permission-denied"},
        {"update a missing document of another", [&] { store->update("alice", "Users/carol/E/x", {{"x", 1}}); }, "permission-denied"},
        {"update an own missing document", [&] { store->update("alice", "Users/alice/E/x", {{"x", 1}}); }, "not-found"},
        {"an own missing document", [&] { store->get("alice", "Users/alice/Entries/none"); }, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorCode(c.call), c.code);
    }
    EXPECT_EQ(dataOf("Routines/r3", "carol"), (Json{{"uid", "carol"}}));
    EXPECT_TRUE(store->query("bob", {.collection = "MessageThreads/t1/Messages"}).empty());
}

} // namespace

TEST_F(DocumentStoreTest, IndexesStayCurrentWhicheverConnectionWrites)
{
    // Opened before the other connection makes its index, so it learns of the index only from the schema.
    DocumentStore other(fileName());
    const DocumentQuery ordered{.collection = "Users/alice/Entries", .orderBy = {{"n", true}}, .limit = 2};
    store->set("alice", "Users/alice/Entries/a", {{"n", 1}});
    EXPECT_EQ(idsOf(store->query("alice", ordered)), (std::vector<std::string>{"a"}));

    other.set("alice", "Users/alice/Entries/b", {{"n", 2}});
    other.remove("alice", "Users/alice/Entries/a");
    EXPECT_EQ(idsOf(store->query("alice", ordered)), (std::vector<std::string>{"b"}));
    store->set("alice", "Users/alice/Entries/c", {{"n", 3}});
    EXPECT_EQ(idsOf(other.query("alice", ordered)), (std::vector<std::string>{"c", "b"}));

    // Made once, kept in the schema: a store opened later finds it filled.
    reopen();
    EXPECT_EQ(store->count("alice", ordered), 2);
}

TEST_F(DocumentStoreTest, AnIndexMadeBeforeItHeldRowIdsIsMadeAgain)
{
    const DocumentQuery ordered{.collection = "Users/alice/Entries", .orderBy = {{"n", true}}, .limit = 3};
    for (int n = 1; n <= 4; ++n)
        store->set("alice", "Users/alice/Entries/e" + std::to_string(n), {{"n", n}});
    ASSERT_EQ(idsOf(store->query("alice", ordered)), (std::vector<std::string>{"e4", "e3", "e2"}));
    store.reset();
    std::string table;
    {
        // The earlier form: the same entries, joined to their documents by path alone.
        SqliteDatabase database(fileName());
        {
            SqliteStatement name(database, "SELECT table_name FROM field_indexes");
            ASSERT_TRUE(name.step());
            table = name.text(0);
        }
        database.execute("CREATE TABLE old_entries AS SELECT path, scope, k0r, k0v FROM " + table + "; DROP TABLE " +
                         table + "; CREATE TABLE " + table + " (path TEXT PRIMARY KEY NOT NULL, scope, k0r, k0v) "
                         "WITHOUT ROWID; INSERT INTO " + table + " SELECT * FROM old_entries; DROP TABLE old_entries");
    }
    reopen();
    store->remove("alice", "Users/alice/Entries/e3");
    store->set("alice", "Users/alice/Entries/e5", {{"n", 5}});
    EXPECT_EQ(idsOf(store->query("alice", ordered)), (std::vector<std::string>{"e5", "e4", "e2"}));
    SqliteDatabase database(fileName());
    SqliteStatement columns(database, "SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = 'doc'");
    ASSERT_TRUE(columns.bind(table).step());
    EXPECT_EQ(columns.integer(0), 1);
}

// A store written in bulk gets the App's indexes ahead of its queries: the one prepared over the documents already
// there is the one the query then uses, filled with them, and kept up by later writes.
TEST_F(DocumentStoreTest, AnIndexPreparedAheadIsFilledAndTheOneItsQueryUses)
{
    const DocumentQuery ordered{.collection = "Users/alice/Entries", .orderBy = {{"n", true}}, .limit = 3};
    for (int n = 1; n <= 4; ++n)
        store->set("alice", "Users/alice/Entries/e" + std::to_string(n), {{"n", n}});
    store->set("alice", "Users/alice/Entries/none", {{"other", 1}});
    ASSERT_TRUE(store->prepareIndex(false, "Entries", {"n"}));
    EXPECT_TRUE(store->prepareIndex(false, "Entries", {"n"})) << "prepared again, it is the one made";
    EXPECT_FALSE(store->prepareIndex(false, "Entries", std::vector<std::string>(FieldIndexes::kMaxFields + 1, "n")));

    store->set("alice", "Users/alice/Entries/e5", {{"n", 5}});
    EXPECT_EQ(idsOf(store->query("alice", ordered)), (std::vector<std::string>{"e5", "e4", "e3"}));
    SqliteDatabase database(fileName());
    SqliteStatement indexes(database, "SELECT COUNT(*), MIN(table_name) FROM field_indexes");
    ASSERT_TRUE(indexes.step());
    EXPECT_EQ(indexes.integer(0), 1) << "the query made no index of its own";
    SqliteStatement entries(database, "SELECT COUNT(*) FROM " + indexes.text(1));
    ASSERT_TRUE(entries.step());
    EXPECT_EQ(entries.integer(0), 5) << "the documents before it and the one after, not the one without the field";
}
