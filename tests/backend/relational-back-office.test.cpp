#include "relational-store-fixture.h"

#include "backend/dataconnect/back-office-rows.h"
#include "backend/dataconnect/sql-parts.h"

#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

namespace movara::backend::test_support {
namespace {

using dataconnect::BackOfficeRows;

/// The members of "org1" as their user documents say, with "carol" in "org2"; "coach" coaches org1.
class BackOffice : public RelationalStoreTest {
protected:
    void SetUp() override
    {
        RelationalStoreTest::SetUp();
        rows = std::make_unique<BackOfficeRows>(*store);
        member("alice", {{"username", "Alice"}, {"email", "alice@example.org"}, {"signupDate", kNow - 5 * kDay}});
        member("bob", {{"username", "bob"}, {"email", "bob@example.org"}, {"signupDate", kNow - 40 * kDay}});
        member("coach", {{"username", "Coach"}, {"isCoach", true}});
        rows->putUser("carol", Json{{"organizationId", "org2"}, {"username", "Carol"}});
    }

    void member(const std::string &uid, Json fields)
    {
        fields["organizationId"] = "org1";
        rows->putUser(uid, fields);
    }

    std::vector<std::string> ids(const Json &answer, const std::string &key = "users")
    {
        std::vector<std::string> result;
        for (const Json &row : answer.at(key))
            result.push_back(row.at("id").get<std::string>());
        return result;
    }

    int64_t count(const std::string &operation, Json variables, const std::string &key = "users")
    {
        return run("coach", operation, variables).at(key).at(0).at("_count").get<int64_t>();
    }

    /// The steps of the query plan of an operation's statement.
    std::string planOf(const std::string &operation)
    {
        const dataconnect::OperationSpec &spec = *dataconnect::findOperation(operation);
        SqliteStatement explain(store->database(), "EXPLAIN QUERY PLAN " + dataconnect::operationDefinitions().at(operation).sql(spec));
        std::string steps;
        while (explain.step())
            steps += explain.text(3) + "\n";
        return steps;
    }

    static constexpr int64_t kDay = 86'400'000;
    std::unique_ptr<BackOfficeRows> rows;
};

TEST_F(BackOffice, ListsTakeClientsCoachesAndTheArchiveApartAndCountWhatTheyPage)
{
    const Json page{{"organizationId", "org1"}, {"limit", 10}, {"offset", 0}};
    EXPECT_EQ(ids(run("coach", "ListUsersPaginated", page)), (std::vector<std::string>{"alice", "bob"}));
    EXPECT_EQ(ids(run("coach", "ListCoachesPaginated", page)), std::vector<std::string>{"coach"});
    EXPECT_TRUE(ids(run("coach", "ListArchivedUsersPaginated", page)).empty());
    Json descending = page;
    descending["orderByUsername"] = "DESC";
    EXPECT_EQ(ids(run("coach", "ListUsersPaginated", descending)), (std::vector<std::string>{"bob", "alice"}));
    EXPECT_EQ(count("CountUsers", {{"organizationId", "org1"}}), 2);
    EXPECT_EQ(count("CountCoaches", {{"organizationId", "org1"}}), 1);

    // The row carries the fields the client reads; times in the stored form.
    const Json alice = run("coach", "ListUsersPaginated", page)["users"].at(0);
    EXPECT_EQ(alice.at("email"), "alice@example.org");
    EXPECT_EQ(alice.at("organizationId"), "org1");
    EXPECT_EQ(alice.at("signupDate"), "2024-04-26T08:00:00.123Z");

    // Archiving moves a member from the clients to the archive, and back.
    EXPECT_EQ(run("coach", "ArchiveUser", {{"id", "bob"}}), Json::parse(R"({"user_update": {"id": "bob"}})"));
    EXPECT_EQ(ids(run("coach", "ListUsersPaginated", page)), std::vector<std::string>{"alice"});
    EXPECT_EQ(ids(run("coach", "ListArchivedUsersPaginated", page)), std::vector<std::string>{"bob"});
    EXPECT_EQ(count("CountArchivedUsers", {{"organizationId", "org1"}}), 1);
    run("coach", "UnarchiveUser", {{"id", "bob"}});
    EXPECT_EQ(ids(run("coach", "ListUsersPaginated", page)), (std::vector<std::string>{"alice", "bob"}));
    // Nobody matched: no row, no failure.
    EXPECT_EQ(run("coach", "ArchiveUser", {{"id", "nobody"}}), Json::parse(R"({"user_update": null})"));
}

TEST_F(BackOffice, SearchMatchesNameAndEmailIgnoringCaseAndTakesPercentAndUnderscoreLiterally)
{
    member("p50", {{"username", "Up 50% more"}});
    member("p5", {{"username", "Up 500 more"}});
    member("ab", {{"username", "a_b"}});
    member("axb", {{"username", "axb"}});
    const auto search = [&](const std::string &pattern) {
        const Json variables{{"organizationId", "org1"}, {"searchQuery", pattern}, {"limit", 10}, {"offset", 0}};
        const auto found = ids(run("coach", "SearchUsersPaginated", variables));
        EXPECT_EQ(count("CountUsersSearch", {{"organizationId", "org1"}, {"searchQuery", pattern}}), int64_t(found.size()))
            << pattern;
        return found;
    };
    EXPECT_EQ(search("%ALICE%"), std::vector<std::string>{"alice"});
    EXPECT_EQ(search("%bob@example%"), std::vector<std::string>{"bob"});
    EXPECT_EQ(search("%50%%"), std::vector<std::string>{"p50"});
    EXPECT_EQ(search("%a_b%"), std::vector<std::string>{"ab"});
    EXPECT_EQ(search("%%").size(), 6u);
}

TEST_F(BackOffice, CountsEqualWhatTheListsPageThrough)
{
    for (int i = 0; i < 23; ++i)
        member("m" + std::to_string(i), {{"username", "Member " + std::to_string(i)}});
    for (const std::string list : {"Users", "Coaches", "ArchivedUsers"}) {
        std::vector<std::string> seen;
        for (int offset = 0;; offset += 7) {
            const auto page = ids(run("coach", "List" + list + "Paginated",
                                      {{"organizationId", "org1"}, {"limit", 7}, {"offset", offset}}));
            seen.insert(seen.end(), page.begin(), page.end());
            if (page.size() < 7)
                break;
        }
        EXPECT_EQ(int64_t(seen.size()), count("Count" + list, {{"organizationId", "org1"}})) << list;
    }
}

TEST_F(BackOffice, NewSignUpsAreCountedAfterTheCutOff)
{
    const auto after = [&](const std::string &instant) {
        return count("CountUsersSignedUpAfter", {{"organizationId", "org1"}, {"afterDate", instant}});
    };
    EXPECT_EQ(after("2024-04-01T08:00:00.123000000Z"), 1);   // alice, 5 days ago; bob signed up 40 days ago
    EXPECT_EQ(after("2024-04-26T08:00:00.123000000Z"), 0);   // alice's own instant is not after it
    EXPECT_EQ(after("2024-04-26T10:00:00.122+02:00"), 1);
    EXPECT_EQ(refusal("coach", "CountUsersSignedUpAfter", {{"organizationId", "org1"}, {"afterDate", "2024-13-45T99:99:99Z"}}),
              "invalid-argument");
}

TEST_F(BackOffice, OnlyACoachOfTheOrganisationReachesItsBackOffice)
{
    rows->putUser("coach2", Json{{"organizationId", "org2"}, {"isCoach", true}});
    rows->addLead({{"id", "lead1"}, {"organizationId", "org1"}, {"email", "x@example.org"}});
    const auto coach2 = [](const std::string &) {
        return dataconnect::RelationalCaller{.uid = "coach2", .organizationId = "org2", .isCoach = true};
    };
    const auto refusedToCoach2 = [&](const std::string &operation, const Json &variables) {
        return errorCode([&] { store->execute(coach2(""), operation, variables); });
    };
    const Json page{{"organizationId", "org1"}, {"limit", 10}, {"offset", 0}};
    EXPECT_EQ(refusedToCoach2("ListUsersPaginated", page), "permission-denied");
    EXPECT_EQ(refusedToCoach2("ArchiveUser", {{"id", "alice"}}), "permission-denied");
    EXPECT_EQ(refusedToCoach2("DeleteCoachingLead", {{"id", "lead1"}}), "permission-denied");
    // A member who is no coach, and a coach naming another organisation.
    EXPECT_EQ(refusal("alice", "ListUsersPaginated", page), "permission-denied");
    EXPECT_EQ(refusal("alice", "ArchiveUser", {{"id", "bob"}}), "permission-denied");
    EXPECT_EQ(refusal("coach", "CountUsers", {{"organizationId", "org2"}}), "permission-denied");
    EXPECT_EQ(count("CountArchivedUsers", {{"organizationId", "org1"}}), 0);
    EXPECT_EQ(count("CountCoachingLeads", {{"organizationId", "org1"}}, "coachingLeads"), 1);
}

TEST_F(BackOffice, LeadsListNewestFirstSearchAndDeleteAndAnnounceThemselves)
{
    rows->addLead({{"id", "l1"}, {"organizationId", "org1"}, {"email", "first@example.org"}, {"type", "trial"},
                   {"data", {{"goal", "strength"}}}, {"createdAt", kNow - 2 * kDay}});
    rows->addLead({{"id", "l2"}, {"organizationId", "org1"}, {"message", "Call me about 100% effort"},
                   {"createdAt", kNow - kDay}});
    rows->addLead({{"id", "l3"}, {"organizationId", "org2"}, {"email", "other@example.org"}});
    const Json page{{"organizationId", "org1"}, {"limit", 10}, {"offset", 0}};
    EXPECT_EQ(ids(run("coach", "ListCoachingLeadsPaginated", page), "coachingLeads"), (std::vector<std::string>{"l2", "l1"}));
    Json ascending = page;
    ascending["orderByCreatedAt"] = "ASC";
    const Json rows = run("coach", "ListCoachingLeadsPaginated", ascending)["coachingLeads"];
    EXPECT_EQ(rows.at(0).at("data"), Json({{"goal", "strength"}}));
    EXPECT_EQ(rows.at(0).at("createdAt"), "2024-04-29T08:00:00.123Z");

    const auto search = [&](const std::string &pattern) {
        Json variables = page;
        variables["searchQuery"] = pattern;
        const auto found = ids(run("coach", "SearchCoachingLeadsPaginated", variables), "coachingLeads");
        EXPECT_EQ(count("CountCoachingLeadsSearch", {{"organizationId", "org1"}, {"searchQuery", pattern}}, "coachingLeads"),
                  int64_t(found.size()));
        return found;
    };
    EXPECT_EQ(search("%TRIAL%"), std::vector<std::string>{"l1"});
    EXPECT_EQ(search("%100%%"), std::vector<std::string>{"l2"});
    EXPECT_TRUE(search("%other%").empty());

    // Each new lead is in its organisation's feed, its fields in the metadata.
    const Json feed = run("coach", "ListClientActivitiesByTypesPaginated",
                          {{"organizationId", "org1"}, {"activityTypes", {"new_lead"}}, {"limit", 50}, {"offset", 0}});
    ASSERT_EQ(feed["clientActivities"].size(), 2u);
    const Json metadata = Json::parse(feed["clientActivities"].at(1).at("metadata").get<std::string>());
    EXPECT_EQ(metadata.at("email"), "first@example.org");
    EXPECT_EQ(metadata.at("data"), Json({{"goal", "strength"}}));

    EXPECT_EQ(run("coach", "DeleteCoachingLead", {{"id", "l1"}}), Json::parse(R"({"coachingLead_delete": {"id": "l1"}})"));
    EXPECT_EQ(run("coach", "DeleteCoachingLead", {{"id", "l1"}}), Json::parse(R"({"coachingLead_delete": null})"));
    EXPECT_EQ(count("CountCoachingLeads", {{"organizationId", "org1"}}, "coachingLeads"), 1);
}

TEST_F(BackOffice, UserEventsOfMembersBecomeActivitiesOfTheirOrganisationOnly)
{
    const Json workout = {{"id", "thread1"}, {"workout", {{"id", "w1"}, {"programId", "p1"}}}};
    rows->addActivityFor("e1", {{"uid", "alice"}, {"type", "workout.finished"}, {"date", kNow}, {"data", workout}});
    rows->addActivityFor("e1", {{"uid", "alice"}, {"type", "workout.finished"}, {"date", kNow}, {"data", workout}});
    rows->addActivityFor("e2", {{"uid", "carol"}, {"type", "workout.finished"}, {"date", kNow}, {"data", workout}});
    rows->addActivityFor("e3", {{"uid", "bob"}, {"type", "user.signup"}, {"date", kNow - kDay}});
    rows->addActivityFor("e4", {{"uid", "bob"}, {"type", "program.created"}, {"date", kNow - 2 * kDay},
                                {"data", {{"programId", "p9"}}}});
    rows->addActivityFor("e5", {{"uid", "dave"}, {"type", "user.signup"}, {"date", kNow}});
    rows->addActivityFor("e6", {{"uid", "bob"}, {"type", "program.saved"}, {"date", kNow}});

    const Json all = run("coach", "ListClientActivitiesPaginated", {{"organizationId", "org1"}, {"limit", 50}, {"offset", 0}});
    ASSERT_EQ(all["clientActivities"].size(), 3u);
    const Json &finished = all["clientActivities"].at(0);
    EXPECT_EQ(finished.at("activityType"), "workout_completed");
    EXPECT_EQ(finished.at("userId"), "alice");
    EXPECT_EQ(finished.at("workoutId"), "w1");
    EXPECT_EQ(finished.at("programId"), "p1");
    EXPECT_EQ(Json::parse(finished.at("metadata").get<std::string>()), Json({{"workoutThreadId", "thread1"}, {"username", "Alice"}}));
    EXPECT_EQ(all["clientActivities"].at(1).at("activityType"), "first_signup");
    EXPECT_EQ(all["clientActivities"].at(2).at("programId"), "p9");

    const Json byUser = {{"organizationId", "org1"}, {"userId", "bob"}};
    EXPECT_EQ(count("CountClientActivitiesByUser", byUser, "clientActivities"), 2);
    EXPECT_EQ(count("CountClientActivitiesByTypesAndUser",
                    {{"organizationId", "org1"}, {"activityTypes", {"first_signup", "workout_completed"}}, {"userId", "bob"}},
                    "clientActivities"),
              1);
    const auto coach2 = dataconnect::RelationalCaller{.uid = "coach2", .organizationId = "org2", .isCoach = true};
    EXPECT_EQ(store->execute(coach2, "CountClientActivities", {{"organizationId", "org2"}})["clientActivities"].at(0).at("_count"),
              1);
}

TEST_F(BackOffice, AStoredDatabaseOfTheLastVersionGetsTheBackOfficeTables)
{
    store.reset();
    {
        SqliteDatabase db(fileName());
        db.execute(kDropVersion6Tables);
        for (const char *table : {"clientActivities", "coachingLeads", "users"})
            db.execute(std::string("DROP TABLE \"") + table + "\"");
        db.execute("PRAGMA user_version = 4");
    }
    store = std::make_unique<dataconnect::RelationalStore>(fileName(), [this]() { return now; });
    BackOfficeRows(*store).putUser("alice", Json{{"organizationId", "org1"}});
    EXPECT_EQ(count("CountUsers", {{"organizationId", "org1"}}), 1);
}

TEST_F(BackOffice, PagesOrderByTheSentDirectionWithTiesByIdWhateverDirectionIsSent)
{
    member("a2", {{"username", "alice"}});
    member("b1", {{"username", "Bob"}});
    member("b2", {{"username", "BOB"}});
    member("z", {{"username", "zed"}});
    using Ids = std::vector<std::string>;
    struct Case {
        const char *operation;
        const char *query;
        /// None leaves the variable out; a null JSON sends it as null.
        std::optional<Json> direction;
        Ids expected;
    };
    const Ids byName{"a2", "alice", "b1", "b2", "bob", "z"};
    const Case cases[] = {
        {"ListUsersPaginated", nullptr, Json("ASC"), byName},
        {"ListUsersPaginated", nullptr, Json("DESC"), {"z", "b1", "b2", "bob", "a2", "alice"}},
        {"ListUsersPaginated", nullptr, std::nullopt, byName},
        {"ListUsersPaginated", nullptr, Json(), byName},
        {"SearchUsersPaginated", "%e%", Json("ASC"), {"a2", "alice", "bob", "z"}},
        {"SearchUsersPaginated", "%e%", Json("DESC"), {"z", "bob", "a2", "alice"}},
        {"SearchUsersPaginated", "%e%", std::nullopt, {"a2", "alice", "bob", "z"}},
        {"ListArchivedUsersPaginated", nullptr, Json("DESC"), {}},
        // The same operation's direction changes between requests, and back again.
        {"ListUsersPaginated", nullptr, Json("ASC"), byName},
        {"SearchUsersPaginated", "%e%", Json("DESC"), {"z", "bob", "a2", "alice"}},
    };
    for (const Case &c : cases) {
        Ids seen;
        for (int offset = 0; offset < 8; offset += 3) {
            Json variables{{"organizationId", "org1"}, {"limit", 3}, {"offset", offset}};
            if (c.query)
                variables["searchQuery"] = c.query;
            if (c.direction)
                variables["orderByUsername"] = *c.direction;
            const Ids page = ids(run("coach", c.operation, variables));
            seen.insert(seen.end(), page.begin(), page.end());
        }
        EXPECT_EQ(seen, c.expected) << c.operation << " " << (c.direction ? c.direction->dump() : "unset");
    }
}

TEST_F(BackOffice, AListsDirectionWrittenOutLetsTheIndexServeItsOrder)
{
    const auto plan = [&](const std::string &sql) {
        SqliteStatement explain(store->database(), "EXPLAIN QUERY PLAN " + sql);
        std::string steps;
        while (explain.step())
            steps += explain.text(3) + "\n";
        return steps;
    };
    const std::string wholeSort = "USE TEMP B-TREE FOR ORDER BY";
    for (const char *operation : {"ListUsersPaginated", "SearchUsersPaginated"}) {
        const dataconnect::OperationSpec &spec = *dataconnect::findOperation(operation);
        const std::string bound = dataconnect::operationDefinitions().at(operation).sql(spec);
        const std::string placeholder = dataconnect::Parameters(spec).variable("orderByUsername");
        // Bound, the direction is unknown when the statement is planned: every matching row is sorted.
        EXPECT_NE(plan(bound).find(wholeSort), std::string::npos) << operation;
        for (const std::optional<std::string_view> direction : {std::optional<std::string_view>("ASC"),
                                                                std::optional<std::string_view>("DESC"),
                                                                std::optional<std::string_view>()}) {
            const auto known = dataconnect::withKnownDirection(bound, placeholder, direction);
            ASSERT_TRUE(known) << operation;
            EXPECT_EQ(known->find("CASE WHEN " + placeholder), std::string::npos) << *known;
            EXPECT_EQ(plan(*known).find(wholeSort), std::string::npos) << operation << " " << direction.value_or("unset");
        }
    }
}

TEST_F(BackOffice, TheClientsCountsWalkTheMembershipIndexAlsoInADatabaseOfTheLastVersion)
{
    const auto expectIndexed = [&](const char *when) {
        // The plain count is a kept number (see the next test); the counts that filter further walk the index.
        for (const char *operation : {"CountUsersSearch", "CountUsersSignedUpAfter"})
            EXPECT_NE(planOf(operation).find("usersByMembership"), std::string::npos) << when << " " << operation << ": " << planOf(operation);
        EXPECT_EQ(count("CountUsers", {{"organizationId", "org1"}}), 2) << when;
    };
    expectIndexed("made new");
    store.reset();
    {
        SqliteDatabase db(fileName());
        db.execute(R"sql(DROP INDEX "usersByMembership"; PRAGMA user_version = 6;)sql");
    }
    store = std::make_unique<dataconnect::RelationalStore>(fileName(), [this]() { return now; });
    expectIndexed("migrated");
    SqliteStatement version(store->database(), "PRAGMA user_version");
    ASSERT_TRUE(version.step());
    EXPECT_EQ(version.integer(0), dataconnect::RelationalStore::kSchemaVersion);
}

// The number of an organisation's clients is a kept number: it follows every member written anew or again,
// moved, archived and back, made a coach and back, left without an organisation or removed with the account,
// agrees with the list it counts, is one lookup rather than a walk over the members, and is made from the rows
// held when a database of the last version is opened.
TEST_F(BackOffice, TheClientsCountIsKeptThroughEveryChangeOfAMemberAlsoAfterAMigration)
{
    const auto clients = [&]() {
        const int64_t org2 = run("coach2", "CountUsers", {{"organizationId", "org2"}})["users"][0]["_count"].get<int64_t>();
        return std::pair{count("CountUsers", {{"organizationId", "org1"}}), org2};
    };
    const auto listed = [&]() {
        return int64_t(ids(run("coach", "ListUsersPaginated", {{"organizationId", "org1"}, {"limit", 100}, {"offset", 0}})).size());
    };
    struct Step {
        const char *what;
        std::function<void()> change;
        std::pair<int64_t, int64_t> clients; // org1, org2
    };
    const std::vector<Step> steps{
        {"as set up", [] {}, {2, 1}},
        {"a new client", [&] { member("dan", {{"username", "Dan"}}); }, {3, 1}},
        {"written again", [&] { member("dan", {{"username", "Daniel"}}); }, {3, 1}},
        {"moved", [&] { rows->putUser("dan", Json{{"organizationId", "org2"}}); }, {2, 2}},
        {"made a coach", [&] { rows->putUser("dan", Json{{"organizationId", "org2"}, {"isCoach", true}}); }, {2, 1}},
        {"a coach written again", [&] { rows->putUser("dan", Json{{"organizationId", "org2"}, {"isCoach", true}}); }, {2, 1}},
        {"a client again", [&] { rows->putUser("dan", Json{{"organizationId", "org2"}, {"isCoach", false}}); }, {2, 2}},
        {"archived", [&] { run("coach", "ArchiveUser", {{"id", "bob"}}); }, {1, 2}},
        {"archived twice", [&] { run("coach", "ArchiveUser", {{"id", "bob"}}); }, {1, 2}},
        {"unarchived", [&] { run("coach", "UnarchiveUser", {{"id", "bob"}}); }, {2, 2}},
        {"archived in the document", [&] { member("alice", {{"isArchived", true}}); }, {1, 2}},
        {"an archived member moved", [&] { rows->putUser("alice", Json{{"organizationId", "org2"}, {"isArchived", true}}); }, {1, 2}},
        {"no organisation any more", [&] { rows->putUser("bob", Json{{"username", "bob"}}); }, {0, 2}},
        {"account removed", [&] { store->prepareUserRemoval("carol")->commit(); }, {0, 1}},
        {"an archived account removed", [&] { store->prepareUserRemoval("alice")->commit(); }, {0, 1}},
    };
    for (const Step &step : steps) {
        step.change();
        EXPECT_EQ(clients(), step.clients) << step.what;
        EXPECT_EQ(listed(), step.clients.first) << step.what;
    }

    EXPECT_NE(planOf("CountUsers").find("SEARCH clientCounts USING PRIMARY KEY"), std::string::npos) << planOf("CountUsers");
    EXPECT_EQ(planOf("CountUsers").find("users"), std::string::npos) << planOf("CountUsers");

    store.reset();
    {
        SqliteDatabase db(fileName());
        db.execute(R"sql(
            DROP TRIGGER "clientCounted"; DROP TRIGGER "clientUncounted"; DROP TRIGGER "clientRecounted";
            DROP TABLE "clientCounts";
            INSERT INTO "users" ("id", "organizationId", "isCoach", "isArchived") VALUES
                ('erin', 'org1', NULL, NULL), ('fay', 'org1', 0, 1), ('gus', 'org1', 1, 0), ('hal', 'org2', 0, 0);
            PRAGMA user_version = 8;
        )sql");
    }
    store = std::make_unique<dataconnect::RelationalStore>(fileName(), [this]() { return now; });
    rows = std::make_unique<BackOfficeRows>(*store);
    EXPECT_EQ(clients(), (std::pair<int64_t, int64_t>{1, 2}));
    member("ivy", {{"username", "Ivy"}});
    EXPECT_EQ(clients(), (std::pair<int64_t, int64_t>{2, 2})) << "a migrated database keeps counting";
    EXPECT_EQ(listed(), 2);
    SqliteStatement version(store->database(), "PRAGMA user_version");
    ASSERT_TRUE(version.step());
    EXPECT_EQ(version.integer(0), dataconnect::RelationalStore::kSchemaVersion);
}

TEST(KnownDirection, WritesOutOnlyTheTermsOfItsOwnPlaceholderInTheDirectionSent)
{
    const std::string terms = dataconnect::directionTerms("?7", "u.\"name\"");
    const std::string sql = "SELECT 1 ORDER BY " + terms + dataconnect::directionTerms("?17", "u.\"id\"") + "u.\"id\"";
    struct Case {
        const char *placeholder;
        std::optional<std::string_view> direction;
        std::optional<std::string> expected;
    };
    const std::string other = dataconnect::directionTerms("?17", "u.\"id\"");
    const Case cases[] = {
        {"?7", "ASC", "SELECT 1 ORDER BY u.\"name\" ASC, " + other + "u.\"id\""},
        {"?7", "DESC", "SELECT 1 ORDER BY u.\"name\" DESC, " + other + "u.\"id\""},
        {"?7", std::nullopt, "SELECT 1 ORDER BY " + other + "u.\"id\""},
        {"?17", "DESC", "SELECT 1 ORDER BY " + terms + "u.\"id\" DESC, u.\"id\""},
        // Any other text than these two compares unequal to both: its terms order nothing.
        {"?7", "asc", "SELECT 1 ORDER BY " + other + "u.\"id\""},
        {"?7", "", "SELECT 1 ORDER BY " + other + "u.\"id\""},
        {"?1", "ASC", std::nullopt},
        {"?8", "ASC", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(dataconnect::withKnownDirection(sql, c.placeholder, c.direction), c.expected)
            << c.placeholder << " " << c.direction.value_or("none");
}
} // namespace
} // namespace movara::backend::test_support
