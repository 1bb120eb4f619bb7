#include "relational-store-fixture.h"

#include "backend/sqlite-database.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace movara::backend::test_support {
namespace {

class RoutineReads : public RelationalStoreTest {
protected:
    /// Writes a routine row directly, created at the given minute of the fixture's day.
    void insertRoutine(const std::string &id, const std::string &name, const std::string &availability,
                       const std::optional<std::string> &organization, const std::string &creator, int minute,
                       const std::string &description = "")
    {
        SqliteDatabase db(fileName());
        SqliteStatement insert(db, R"sql(INSERT INTO "routines" ("id", "name", "description", "availability",
            "organizationId", "creatorUid", "createdAt", "updatedAt") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?7))sql");
        char createdAt[32];
        std::snprintf(createdAt, sizeof createdAt, "2024-05-01T08:%02d:00.000Z", minute);
        insert.bind(id);
        insert.bind(name);
        insert.bind(description.empty() ? SqlValue(std::monostate{}) : SqlValue(description));
        insert.bind(availability);
        insert.bind(organization ? SqlValue(*organization) : SqlValue(std::monostate{}));
        insert.bind(creator);
        insert.bind(std::string(createdAt));
        insert.run();
    }

    void assign(const std::string &routineId, const std::string &userId)
    {
        SqliteDatabase db(fileName());
        SqliteStatement insert(db, R"sql(INSERT INTO "routineAssignments" ("routineId", "userId") VALUES (?1, ?2))sql");
        insert.bind(routineId);
        insert.bind(userId);
        insert.run();
    }

    static std::vector<std::string> ids(const Json &answer)
    {
        std::vector<std::string> result;
        for (const Json &row : answer.at("routines"))
            result.push_back(row.at("id").get<std::string>());
        return result;
    }

    /// The library of org1 as alice sees it, and rows she must never see.
    void insertLibrary()
    {
        insertRoutine("pub-squat", "50% Squat", "public", std::nullopt, "carol", 1);
        insertRoutine("pub-pushups", "150 pushups", "public", std::nullopt, "carol", 2);
        insertRoutine("org-drill", "a_b drill", "public", "org1", "bob", 3);
        insertRoutine("org-axb", "aXb row", "public", "org1", "bob", 4, "Upper 50% day");
        insertRoutine("own-private", "Alpha", "private", "org1", "alice", 5);
        insertRoutine("bob-private", "Beta", "private", "org1", "bob", 6);
        insertRoutine("org2-public", "Gamma", "public", "org2", "carol", 7);
        insertRoutine("org2-shared", "Delta", "organization", "org2", "carol", 8);
    }
};

TEST_F(RoutineReads, PagesCountsAndSearchesAgree)
{
    insertLibrary();
    const Json scope{{"organizationId", "org1"}, {"userId", "alice"}};
    struct Case {
        const char *search; // null for the plain list
        Json order;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> newestFirst{"own-private", "org-axb", "org-drill", "pub-pushups", "pub-squat"};
    for (const Case &c : {
             Case{nullptr, Json::object(), newestFirst},
             Case{nullptr, {{"orderByCreatedAt", "ASC"}}, {newestFirst.rbegin(), newestFirst.rend()}},
             Case{nullptr, {{"orderByName", "ASC"}}, {"pub-pushups", "pub-squat", "org-drill", "own-private", "org-axb"}},
             Case{nullptr, {{"orderByName", "DESC"}}, {"org-axb", "own-private", "org-drill", "pub-squat", "pub-pushups"}},
             // "%" and "_" inside the pattern match themselves; the description counts; case is ignored.
             Case{"%50%%", {{"orderByName", "ASC"}}, {"pub-squat", "org-axb"}},
             Case{"%a_b%", Json::object(), {"org-drill"}},
             Case{"%ALPHA%", Json::object(), {"own-private"}},
             Case{"%%", {{"orderByCreatedAt", "DESC"}}, newestFirst},
             Case{"%gamma%", Json::object(), {}},
         }) {
        Json variables = scope;
        variables.update(c.order);
        Json countVariables = scope;
        if (c.search) {
            variables["searchQuery"] = c.search;
            countVariables["searchQuery"] = c.search;
        }
        const std::string list = c.search ? "SearchRoutinesPaginated" : "ListRoutinesPaginated";
        const std::string count = c.search ? "CountRoutinesSearch" : "CountRoutines";
        const std::string label = std::string(c.search ? c.search : "list") + " " + c.order.dump();

        // Pages of two, walked to the end, give the whole list in the same order as its count says.
        std::vector<std::string> walked;
        for (int offset = 0; offset < 10; offset += 2) {
            variables["limit"] = 2;
            variables["offset"] = offset;
            const auto page = ids(run("alice", list, variables));
            EXPECT_LE(page.size(), 2u) << label;
            walked.insert(walked.end(), page.begin(), page.end());
        }
        EXPECT_EQ(walked, c.expected) << label;
        EXPECT_EQ(run("alice", count, countVariables), (Json{{"routines", Json::array({Json{{"_count", c.expected.size()}}})}})) << label;
    }
}

TEST_F(RoutineReads, PagedRowsCarryTheirAssignmentsAndNoMore)
{
    insertRoutine("r1", "Upper", "public", "org1", "bob", 1);
    assign("r1", "dave");
    assign("r1", "alice");
    const Json page = run("alice", "ListRoutinesPaginated", {{"organizationId", "org1"}, {"limit", 5}, {"offset", 0}});
    EXPECT_EQ(page, Json::parse(R"({"routines": [{"id": "r1", "name": "Upper", "availability": "public",
        "organizationId": "org1", "creatorUid": "bob", "createdAt": "2024-05-01T08:01:00.000Z",
        "updatedAt": "2024-05-01T08:01:00.000Z",
        "routineAssignments_on_routine": [{"userId": "alice"}, {"userId": "dave"}]}]})"));
    // The plain list carries no assignments.
    EXPECT_FALSE(run("alice", "ListRoutines", {{"organizationId", "org1"}})["routines"][0].contains(
        "routineAssignments_on_routine"));
}

TEST_F(RoutineReads, PrivateRoutinesReachOnlyThoseAllowedToReadThem)
{
    insertLibrary();
    assign("bob-private", "dave");
    struct Case {
        const char *uid;
        bool reads;
    };
    // bob-private: its creator, its assigned user, the coach of its organisation and an administrator read it.
    for (const Case &c : {Case{"bob", true}, Case{"dave", true}, Case{"coach", true}, Case{"admin", true},
                          Case{"alice", false}, Case{"carol", false}}) {
        const std::vector<std::string> expected = c.reads ? std::vector<std::string>{"bob-private"}
                                                          : std::vector<std::string>{};
        EXPECT_EQ(ids(run(c.uid, "GetRoutine", {{"id", "bob-private"}})), expected) << c.uid;
        EXPECT_EQ(ids(run(c.uid, "GetRoutinesByIds", {{"ids", Json::array({"bob-private"})}})), expected) << c.uid;
        const auto library = ids(run(c.uid, "ListRoutinesPaginated", {{"limit", 50}, {"offset", 0}}));
        EXPECT_EQ(std::count(library.begin(), library.end(), "bob-private"), 0) << "not public: " << c.uid;
    }
    EXPECT_EQ(ids(run("coach", "ListRoutines", {{"organizationId", "org1"}})),
              (std::vector<std::string>{"bob-private", "own-private", "org-axb", "org-drill"}));
    EXPECT_EQ(ids(run("bob", "ListRoutines", {{"organizationId", "org1"}})),
              (std::vector<std::string>{"bob-private", "org-axb", "org-drill"}));
    // A batch answers the readable rows that exist, in the order asked, each once.
    EXPECT_EQ(ids(run("alice", "GetRoutinesByIds", {{"ids", Json::array({"org-drill", "missing", "bob-private", "pub-squat", "org-drill"})},
                                                     {"userId", "alice"}, {"organizationId", "org1"}})),
              (std::vector<std::string>{"org-drill", "pub-squat"}));
    EXPECT_EQ(run("alice", "GetRoutinesByIds", {{"ids", Json::array()}}), Json::parse(R"({"routines": []})"));
}

TEST_F(RoutineReads, PersonalListsBelongToTheUserAndTheCoach)
{
    insertLibrary();
    insertRoutine("alice-old", "Old", "private", "org1", "alice", 0);
    assign("org-drill", "alice");
    assign("bob-private", "alice");
    const auto list = [&](const std::string &uid, const std::string &operation, const std::string &user, Json extra = {}) {
        Json variables{{"userId", user}, {"limit", 100}, {"offset", 0}};
        if (!extra.is_null())
            variables.update(extra);
        return ids(run(uid, operation, variables));
    };
    EXPECT_EQ(list("alice", "ListCreatedRoutines", "alice"), (std::vector<std::string>{"own-private", "alice-old"}));
    EXPECT_EQ(list("alice", "ListCreatedRoutines", "alice", {{"orderByCreatedAt", "ASC"}, {"organizationId", "org1"}}),
              (std::vector<std::string>{"alice-old", "own-private"}));
    EXPECT_EQ(list("alice", "ListAssignedRoutines", "alice", {{"orderByCreatedAt", "DESC"}}),
              (std::vector<std::string>{"bob-private", "org-drill"}));
    EXPECT_EQ(list("alice", "ListAssignedRoutines", "alice", {{"limit", 1}, {"offset", 1}}),
              (std::vector<std::string>{"org-drill"}));
    // The coach of alice's organisation acts for her; nobody else does.
    EXPECT_EQ(list("coach", "ListCreatedRoutines", "alice"), (std::vector<std::string>{"own-private", "alice-old"}));
    for (const auto &[uid, user] : std::vector<std::pair<std::string, std::string>>{
             {"bob", "alice"}, {"coach", "carol"}, {"coach", "dave"}, {"carol", "alice"}, {"", "alice"}}) {
        for (const char *operation : {"ListCreatedRoutines", "ListAssignedRoutines"})
            EXPECT_EQ(refusal(uid, operation, {{"userId", user}, {"limit", 10}, {"offset", 0}}), "permission-denied")
                << uid << " for " << user;
    }
}

TEST_F(RoutineReads, IdentityAndPagingVariablesAreChecked)
{
    struct Refused {
        const char *uid;
        const char *operation;
        const char *variables;
        const char *code;
    };
    for (const Refused &r : {
             Refused{"alice", "ListRoutinesPaginated", R"({"userId": "bob", "limit": 1, "offset": 0})", "permission-denied"},
             Refused{"alice", "CountRoutinesSearch", R"({"organizationId": "org2", "searchQuery": "%"})", "permission-denied"},
             Refused{"alice", "GetRoutinesByIds", R"({"ids": ["r"], "userId": "bob"})", "permission-denied"},
             Refused{"alice", "ListRoutinesPaginated", R"({"limit": -1, "offset": 0})", "invalid-argument"},
             Refused{"alice", "ListRoutinesPaginated", R"({"limit": 1, "offset": 0, "orderByName": "name; DROP"})",
                     "invalid-argument"},
             Refused{"alice", "GetRoutinesByIds", R"({"ids": "r1"})", "invalid-argument"},
             Refused{"alice", "ListRoutinesPaginated", R"({"limit": 1, "offset": 0, "sort": "name"})", "invalid-argument"},
         }) {
        EXPECT_EQ(refusal(r.uid, r.operation, Json::parse(r.variables)), r.code) << r.operation << " " << r.variables;
    }
}

} // namespace
} // namespace movara::backend::test_support
