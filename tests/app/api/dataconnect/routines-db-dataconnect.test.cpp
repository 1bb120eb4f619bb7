#include "api/dataconnect/routines-db-dataconnect.h"

#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "sdk/data-connect.h"
#include "support/fake-model-services.h"
#include "support/future-results.h"
#include "support/virtual-tick-source.h"
#include "utils/debug-print.h"
#include "utils/logging.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace movara::dataconnect {
namespace {

using movara::testing::settled;

/// Answers each operation by name: with data, with a failure, or not yet (held until the test answers).
class ScriptedTransport : public Transport {
public:
    QFuture<Json> execute(OperationKind, const std::string &operationName, const std::string &variablesText) override
    {
        sent.push_back({operationName, Json::parse(variablesText)});
        QPromise<Json> promise;
        promise.start();
        QFuture<Json> future = promise.future();
        if (held.count(operationName)) {
            pending.push_back(std::move(promise));
            return future;
        }
        if (const auto failure = failures.find(operationName); failure != failures.end()) {
            promise.setException(failure->second);
        } else {
            promise.addResult(answers.count(operationName) ? answers[operationName] : Json::object());
        }
        promise.finish();
        return future;
    }

    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const auto &s : sent)
            result.push_back(s.operation);
        return result;
    }

    struct Sent {
        std::string operation;
        Json variables;
    };
    std::vector<Sent> sent;
    std::map<std::string, Json> answers;
    std::map<std::string, std::exception_ptr> failures;
    std::set<std::string> held;
    std::vector<QPromise<Json>> pending;
};

class RoutineAccess : public ::testing::Test {
protected:
    void SetUp() override
    {
        services.user = "u1";
        services.organization = "org1";
        DataConnect::setTransport(&transport);
        setTimeoutTickSource([clock = clock]() { return std::make_unique<movara::testing::VirtualTickSource>(clock); });
        previousPrinter = setDebugPrinter([this](std::string_view line) { lines.emplace_back(line); });
        subscription = Logger::listen([this](const LogRecord &record) {
            if (record.level == LogLevel::severe)
                severes.push_back(record.message);
        });
    }
    void TearDown() override
    {
        qunsetenv("MOVARA_TEST_HARNESS");
        DataConnect::setTransport(nullptr);
        setTimeoutTickSource({});
        setDebugPrinter(previousPrinter);
    }

    /// A routine row of a list as the service gives it, created at the given second of 2024-05-01.
    static Json row(const std::string &id, const std::string &name, int second, Json extra = Json::object())
    {
        char createdAt[40];
        std::snprintf(createdAt, sizeof createdAt, "2024-05-01T08:00:%02d.000Z", second);
        Json r{{"id", id}, {"name", name}, {"createdAt", createdAt}, {"routineAssignments_on_routine", Json::array()}};
        r.update(extra);
        return r;
    }

    static std::vector<std::string> idsOf(const std::vector<Routine> &routines)
    {
        std::vector<std::string> ids;
        for (const Routine &r : routines)
            ids.push_back(r.id);
        return ids;
    }

    bool printed(const std::string &line) const
    {
        return std::find(lines.begin(), lines.end(), "[DataConnect] " + line) != lines.end();
    }

    test::FakeModelServices services;
    ScriptedTransport transport;
    std::shared_ptr<movara::testing::VirtualClock> clock = std::make_shared<movara::testing::VirtualClock>();
    DebugPrinter previousPrinter;
    Logger::Subscription subscription;
    std::vector<std::string> lines;
    std::vector<std::string> severes;
};

TEST_F(RoutineAccess, UnderTheTestHarnessNothingIsSent)
{
    qputenv("MOVARA_TEST_HARNESS", "1");
    EXPECT_FALSE(settled(fetchRoutineDataConnect("r1")));
    EXPECT_FALSE(settled(fetchRoutineWithExercisesDataConnect("r1")));
    const auto exercises = settled(fetchRoutineExercisesDataConnect("r1"));
    ASSERT_TRUE(exercises);
    EXPECT_TRUE(exercises->empty());
    EXPECT_TRUE(settled(fetchAssignedRoutinesDataConnect("u1")).empty());
    EXPECT_TRUE(settled(fetchCreatedRoutinesDataConnect("u1")).empty());
    EXPECT_TRUE(settled(fetchRoutinesByIdsDataConnect({"r1"})).empty());
    EXPECT_FALSE(settled(fetchRoutinesDataConnect()));
    for (const auto &page : {settled(fetchRoutinesPaginatedDataConnect(20, 0, true, "name")),
                             settled(searchRoutinesPaginatedDataConnect("a", 20, 0))}) {
        EXPECT_TRUE(page.items.empty());
        EXPECT_EQ(page.totalCount, 0);
        EXPECT_FALSE(page.hasMore);
    }
    qunsetenv("MOVARA_TEST_HARNESS");
    // An empty id list answers before anything else.
    EXPECT_TRUE(settled(fetchRoutinesByIdsDataConnect({})).empty());
    EXPECT_TRUE(transport.sent.empty());
}

TEST_F(RoutineAccess, APageTellsFromItsCountWhetherMoreFollow)
{
    Json rows = Json::array();
    for (int i = 0; i < 20; ++i)
        rows.push_back(row("r" + std::to_string(i), "R", i));
    transport.answers["ListRoutinesPaginated"] = {{"routines", rows}};
    struct Case {
        Json countRows;
        int64_t total;
        bool hasMore;
    };
    for (const Case &c : {Case{Json::array({{{"_count", 60}}}), 60, false}, Case{Json::array({{{"_count", 61}}}), 61, true},
                          Case{Json::array(), 0, false}}) {
        transport.answers["CountRoutines"] = {{"routines", c.countRows}};
        const auto page = settled(fetchRoutinesPaginatedDataConnect(20, 40, true, std::nullopt));
        EXPECT_EQ(page.items.size(), 20u);
        EXPECT_EQ(page.totalCount, c.total);
        EXPECT_EQ(page.hasMore, c.hasMore) << c.countRows.dump();
    }
    EXPECT_EQ(transport.sent.at(0).variables,
              Json::parse(R"({"organizationId": "org1", "userId": "u1", "limit": 20, "offset": 40, "orderByCreatedAt": "ASC"})"));
    EXPECT_EQ(transport.sent.at(1).variables, Json::parse(R"({"organizationId": "org1", "userId": "u1"})"));
    EXPECT_TRUE(printed("Fetching routines: limit=20, offset=40, sortKey=null, asc=true, uid=u1"));
    EXPECT_TRUE(printed("Routines fetched: 20 items"));
    EXPECT_TRUE(printed("Count fetched"));
}

TEST_F(RoutineAccess, TheSortKeySetsOneOrderVariable)
{
    for (const char *operation : {"ListRoutinesPaginated", "SearchRoutinesPaginated", "CountRoutines", "CountRoutinesSearch"})
        transport.answers[operation] = {{"routines", Json::array()}};
    struct Case {
        std::optional<std::string> sortKey;
        bool ascending;
        const char *variable;
        const char *direction;
    };
    for (const Case &c : {Case{std::nullopt, true, "orderByCreatedAt", "ASC"}, Case{std::nullopt, false, "orderByCreatedAt", "DESC"},
                          Case{"name", true, "orderByName", "ASC"}, Case{"name", false, "orderByName", "DESC"},
                          Case{"createdAt", true, "orderByCreatedAt", "ASC"}, Case{"title", false, "orderByCreatedAt", "DESC"}}) {
        for (const bool search : {false, true}) {
            transport.sent.clear();
            search ? settled(searchRoutinesPaginatedDataConnect("50%_x", 20, 0, c.ascending, c.sortKey))
                   : settled(fetchRoutinesPaginatedDataConnect(20, 0, c.ascending, c.sortKey));
            const Json &page = transport.sent.at(0).variables;
            EXPECT_EQ(page.value(c.variable, Json()), c.direction) << page.dump();
            EXPECT_EQ(page.contains("orderByName") + page.contains("orderByCreatedAt"), 1) << page.dump();
            EXPECT_FALSE(transport.sent.at(1).variables.contains(c.variable));
            if (search) {
                EXPECT_EQ(page["searchQuery"], "%50%_x%");
                EXPECT_EQ(transport.sent.at(1).variables["searchQuery"], "%50%_x%");
            }
        }
    }
}

TEST_F(RoutineAccess, AFailedPageFallsBackToTheOrganisationListPagedInMemory)
{
    transport.answers["ListRoutines"] = {{"routines", Json::array({row("b", "beta", 3), row("a", "Alpha", 1), row("c", "gamma", 2),
                                                                   row("d", "delta", 4)})}};
    transport.failures["ListRoutinesPaginated"] = std::make_exception_ptr(std::runtime_error("service down"));
    struct Case {
        int64_t limit, offset;
        bool ascending;
        std::optional<std::string> sortKey;
        std::vector<std::string> expected;
        bool hasMore;
    };
    for (const Case &c : {Case{2, 0, true, "name", {"a", "b"}, true}, Case{2, 2, true, "name", {"d", "c"}, false},
                          Case{3, 0, false, std::nullopt, {"d", "b", "c"}, true}, Case{2, 4, true, "name", {}, false},
                          Case{2, 9, false, "name", {}, false}}) {
        const auto page = settled(fetchRoutinesPaginatedDataConnect(c.limit, c.offset, c.ascending, c.sortKey));
        EXPECT_EQ(idsOf(page.items), c.expected) << c.offset;
        EXPECT_EQ(page.totalCount, 4);
        EXPECT_EQ(page.hasMore, c.hasMore) << c.offset;
    }
    EXPECT_TRUE(printed("Paginated query failed: service down"));
    EXPECT_TRUE(printed("ListRoutines succeeded with 4 items"));
    EXPECT_TRUE(severes.empty());

    // When the fallback fails too, its error reaches the caller after a severe entry.
    transport.failures["ListRoutines"] = std::make_exception_ptr(std::runtime_error("still down"));
    const auto failure = movara::testing::failureOf<std::runtime_error>(fetchRoutinesPaginatedDataConnect(2, 0, true, "name"));
    EXPECT_STREQ(failure.what(), "still down");
    EXPECT_TRUE(printed("ListRoutines fallback also failed: still down"));
    ASSERT_EQ(severes.size(), 1u);
    EXPECT_NE(severes[0].find("Error fetching paginated routines from Data Connect"), std::string::npos);
}

TEST_F(RoutineAccess, ACountThatTimesOutDiscardsThePageAndAnswersFromTheFallback)
{
    transport.answers["ListRoutinesPaginated"] = {{"routines", Json::array({row("x", "Only on the page", 9)})}};
    transport.answers["ListRoutines"] = {{"routines", Json::array({row("a", "Alpha", 1), row("b", "Beta", 2)})}};
    transport.held = {"CountRoutines"};
    auto future = fetchRoutinesPaginatedDataConnect(20, 0, true, "name");
    EXPECT_FALSE(movara::testing::waitFor(future, 50)) << "the count is held";
    clock->advance(29'999);
    EXPECT_FALSE(future.isFinished());
    clock->advance(1);
    const auto page = settled(future);
    EXPECT_EQ(idsOf(page.items), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(page.totalCount, 2);
    EXPECT_TRUE(printed("Paginated query failed: Count query timed out"));
    // The late answer is dropped.
    transport.pending.at(0).addResult(Json{{"routines", Json::array({{{"_count", 1}}})}});
    transport.pending.at(0).finish();
    EXPECT_EQ(settled(future).totalCount, 2);
}

TEST_F(RoutineAccess, TheSearchFallbackMatchesTheQueryLiterallyInNameOrDescription)
{
    transport.failures["SearchRoutinesPaginated"] = std::make_exception_ptr(std::runtime_error("no search"));
    transport.answers["ListRoutines"] = {{"routines", Json::array({row("a", "Leg Day", 1), row("b", "Upper", 2, {{"description", "after leg day"}}),
                                                                   row("c", "50% effort", 3), row("d", "5000 effort", 4),
                                                                   row("e", "a_b", 5), row("f", "axb", 6)})}};
    struct Case {
        const char *query;
        std::vector<std::string> expected;
    };
    for (const Case &c : {Case{"leg", {"a", "b"}}, Case{"50%", {"c"}}, Case{"a_b", {"e"}}, Case{"nothing", {}}}) {
        const auto page = settled(searchRoutinesPaginatedDataConnect(c.query, 20, 0, true, std::nullopt));
        EXPECT_EQ(idsOf(page.items), c.expected) << c.query;
        EXPECT_EQ(page.totalCount, int64_t(c.expected.size()));
    }
    EXPECT_TRUE(printed("Paginated search failed, falling back: no search"));
}

TEST_F(RoutineAccess, AGetAnsweredWithAnOperationErrorIsNotFoundWithoutASevereEntry)
{
    transport.failures["GetRoutine"] = std::make_exception_ptr(OperationError("permission-denied", "not yours"));
    EXPECT_FALSE(settled(fetchRoutineDataConnect("r1")));
    EXPECT_TRUE(printed("Routine not found: r1 (not yours)"));
    EXPECT_TRUE(severes.empty());
    EXPECT_EQ(transport.sent.at(0).variables, Json::parse(R"({"id": "r1", "userId": "u1", "organizationId": "org1"})"));

    // Other failures are logged; a missing scope still travels as null.
    services.organization.reset();
    transport.failures["GetRoutine"] = std::make_exception_ptr(std::runtime_error("offline"));
    EXPECT_FALSE(settled(fetchRoutineDataConnect("r1")));
    ASSERT_EQ(severes.size(), 1u);
    EXPECT_NE(severes[0].find("Error fetching routine from Data Connect"), std::string::npos);
    EXPECT_TRUE(transport.sent.at(1).variables["organizationId"].is_null());

    transport.failures["GetRoutinesByIds"] = std::make_exception_ptr(OperationError("internal", "bad ids"));
    EXPECT_TRUE(settled(fetchRoutinesByIdsDataConnect({"a"})).empty());
    EXPECT_TRUE(printed("getRoutinesByIds failed: bad ids"));
    EXPECT_EQ(severes.size(), 1u);
}

TEST_F(RoutineAccess, PersonalListsAndBatchesSendTheScopeAndMapEveryRow)
{
    const Json rows{{"routines", Json::array({row("r2", "Two", 2), row("r1", "One", 1)})}};
    for (const char *operation : {"ListAssignedRoutines", "ListCreatedRoutines", "GetRoutinesByIds"})
        transport.answers[operation] = rows;
    const std::vector<std::string> expected{"r2", "r1"};
    EXPECT_EQ(idsOf(settled(fetchAssignedRoutinesDataConnect("u9"))), expected);
    EXPECT_EQ(idsOf(settled(fetchCreatedRoutinesDataConnect("u9"))), expected);
    EXPECT_EQ(idsOf(settled(fetchRoutinesByIdsDataConnect({"r1", "r2", "gone"}))), expected);
    const Json personal = Json::parse(R"({"organizationId": "org1", "userId": "u9", "limit": 100, "offset": 0,
        "orderByCreatedAt": "DESC"})");
    EXPECT_EQ(transport.sent.at(0).variables, personal);
    EXPECT_EQ(transport.sent.at(1).variables, personal);
    EXPECT_EQ(transport.sent.at(2).variables,
              Json::parse(R"({"ids": ["r1", "r2", "gone"], "userId": "u1", "organizationId": "org1"})"));
    EXPECT_TRUE(printed("Batch-fetching 3 routines"));

    transport.failures["ListRoutines"] = std::make_exception_ptr(std::runtime_error("offline"));
    EXPECT_FALSE(settled(fetchRoutinesDataConnect()));
    EXPECT_EQ(severes.size(), 1u);
}

TEST_F(RoutineAccess, RowsMapToRoutinesWithColumnsBeforeExtraData)
{
    const Routine routine = mapRoutineFromDataConnect(row("r1", "Upper", 5, {{"extraData", {{"programName", "Base"}, {"name", "Other"},
                                                                                           {"thumbnailUrl", "https://t"}}},
                                                                              {"subtitle", "Sub"}}));
    EXPECT_EQ(routine.name, "Upper");
    EXPECT_EQ(routine.programName, "Base");
    EXPECT_EQ(routine.thumbnailUrl, "https://t");
    EXPECT_EQ(routine.createdAt, 1714550405000);
    EXPECT_FALSE(routine.assignedUserIds) << "an empty assignment list leaves them unset";
    const Routine assigned = mapRoutineFromDataConnect(
        row("r2", "Lower", 0, {{"routineAssignments_on_routine", Json::parse(R"([{"userId": "a"}, {"userId": "b"}])")}}));
    EXPECT_EQ(assigned.assignedUserIds, (std::vector<std::string>{"a", "b"}));
}

TEST_F(RoutineAccess, ThePlanComesFromTheColumnElseFromTheExerciseRows)
{
    const Json exerciseRows = Json::parse(R"([
        {"id": "e1", "routineId": "r1", "orderIndex": 0, "exerciseType": "BASE_EXERCISE", "name": "Squat", "sets": 3},
        {"id": "e2", "routineId": "r1", "orderIndex": 1, "exerciseType": "SUPERSET_EXERCISE", "name": "Pair"},
        {"id": "e3", "routineId": "r1", "orderIndex": 2, "exerciseType": "BASE_EXERCISE", "name": "Row",
         "data": {"createdAt": "not a date", "exerciseTimings": 0, "behavior": 3}}])");
    const auto answer = [&](Json exercises) {
        Json r = row("r1", "Upper", 0, {{"routineExercises_on_routine", exerciseRows}});
        if (!exercises.is_null())
            r["exercises"] = exercises;
        transport.answers["GetRoutineWithExercises"] = {{"routines", Json::array({r})}};
    };
    const auto planIds = [](const ExerciseRoutineList &plan) {
        std::vector<std::string> ids;
        for (const auto &exercise : plan)
            ids.push_back(exerciseToJson(exercise.get())->at("id").get<std::string>());
        return ids;
    };

    answer(Json::parse(R"([{"type": "BASE_EXERCISE", "id": "c1", "name": "From the column"}])"));
    auto routine = settled(fetchRoutineWithExercisesDataConnect("r1"));
    ASSERT_TRUE(routine);
    EXPECT_EQ(planIds(*routine->storedExercises), (std::vector<std::string>{"c1"}));
    EXPECT_TRUE(printed("Loaded 1 exercises from JSON column for routine: r1"));

    answer(Json::array());
    routine = settled(fetchRoutineWithExercisesDataConnect("r1"));
    ASSERT_TRUE(routine);
    EXPECT_EQ(planIds(*routine->storedExercises), (std::vector<std::string>{"e1", "e2", "e3"}));
    EXPECT_TRUE(printed("Found 3 exercises from RoutineExercise table for routine: r1"));
    const Json superset = *exerciseToJson((*routine->storedExercises)[1].get());
    EXPECT_EQ(superset["exercises"], Json::array()) << "a group without members has an empty list";
    EXPECT_EQ(settled(fetchRoutineExercisesDataConnect("r1"))->size(), 3u);

    transport.answers["GetRoutineWithExercises"] = {{"routines", Json::array({row("r1", "Upper", 0, {{"routineExercises_on_routine", Json::array()}})})}};
    routine = settled(fetchRoutineWithExercisesDataConnect("r1"));
    ASSERT_TRUE(routine);
    EXPECT_TRUE(routine->storedExercises && routine->storedExercises->empty());
    EXPECT_FALSE(settled(fetchRoutineExercisesDataConnect("r1")));
    EXPECT_TRUE(printed("No exercises found for routine: r1"));
    EXPECT_TRUE(severes.empty());
}

TEST_F(RoutineAccess, NestedExercisesHaveTheirNumericTextsReadAsNumbers)
{
    const Json source = Json::parse(R"({"id": "s", "sets": "3", "rest": "soon", "goal": 8, "behavior": {"rest": "90", "x": "y"},
        "exercises": [{"id": "m1", "minSets": "2", "exercises": [{"id": "deep", "setCount": "-4"}]}, "not a map"]})");
    const Json sanitized = sanitizeExerciseNumericFields(source);
    EXPECT_EQ(sanitized, Json::parse(R"({"id": "s", "sets": 3, "rest": null, "goal": 8, "behavior": {"rest": 90, "x": "y"},
        "exercises": [{"id": "m1", "minSets": 2, "exercises": [{"id": "deep", "setCount": -4, "name": ""}], "name": ""},
                      "not a map"], "name": ""})"));
    EXPECT_EQ(source["sets"], "3") << "the argument is left as it was";

    // A row's data: nested members sanitised, a date that does not parse removed, numeric timings dropped.
    const auto exercise = mapExerciseFromDataConnect(Json::parse(R"({"id": "g", "exerciseType": "SUPERSET_EXERCISE", "name": "Pair",
        "data": {"createdAt": "yesterday", "updatedAt": "2024-05-01T08:00:00Z",
                 "exerciseTimings": 0, "exercises": [{"type": "BASE_EXERCISE", "id": "m", "sets": "4"}]}})"));
    ASSERT_TRUE(exercise);
    const Json written = *exerciseToJson(exercise.get());
    EXPECT_EQ(written["exercises"][0]["sets"], 4);
    EXPECT_EQ(written["exercises"][0]["name"], "");
    EXPECT_TRUE(severes.empty());
}

} // namespace
} // namespace movara::dataconnect
