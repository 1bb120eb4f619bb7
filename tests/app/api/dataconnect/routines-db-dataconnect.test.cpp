#include "api/dataconnect/routines-db-dataconnect.h"

#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "support/scripted-transport.h"
#include "sdk/data-connect.h"
#include "support/fake-model-services.h"
#include "support/future-results.h"
#include "utils/debug-print.h"
#include "utils/logging.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace movara::dataconnect {
namespace {

using movara::test_support::settled;
using movara::test_support::ScriptedTransport;

class RoutineAccess : public movara::test_support::TimedDataConnectAccessTest {
protected:
    void SetUp() override
    {
        TimedDataConnectAccessTest::SetUp();
        // The answers of the writes, which the client reads.
        transport.answers["UpsertRoutineWithEmbedding"] = {{"routine_upsert", {{"id", "r1"}}}};
        transport.answers["UpsertRoutineExercise"] = {{"routineExercise_upsert", {{"id", "e"}}}};
        transport.answers["AssignUserToRoutine"] = {{"routineAssignment_insert", {{"id", "x"}}}};
        transport.answers["UnassignUserFromRoutine"] = {{"routineAssignment_deleteMany", 1}};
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
    const auto failure = movara::test_support::failureOf<std::runtime_error>(fetchRoutinesPaginatedDataConnect(2, 0, true, "name"));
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
    EXPECT_FALSE(movara::test_support::waitFor(future, 50)) << "the count is held";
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

/// A routine with a plan read from its stored JSON form.
Routine routineWith(Json extra, Json exercises = Json())
{
    Json j{{"id", "r1"}, {"name", "Push"}};
    if (extra.is_object())
        j.update(extra);
    if (!exercises.is_null())
        j["exercises"] = exercises;
    return Routine::fromJson(j);
}

Json namedExercises(const std::vector<std::string> &names)
{
    Json list = Json::array();
    for (size_t i = 0; i < names.size(); ++i)
        list.push_back({{"type", "BASE_EXERCISE"}, {"id", "e" + std::to_string(i)}, {"name", names[i]}});
    return list;
}

TEST_F(RoutineAccess, AnUpsertSendsEveryColumnWithTheBaseTextsAndNullsForWhatIsAbsent)
{
    services.language = "de";
    services.organization.reset();
    Routine routine = routineWith({{"nameLocalized", {{"en", "Push"}, {"de", "Drücken"}}}, {"subtitle", "Base"},
                                      {"subtitleLocalized", {{"de", "Basis"}}}, {"programName", "Strength"},
                                      {"routineOrigin", "OnDemand"}, {"availability", "public"}},
        namedExercises({"Bench"}));
    routine.isProvisional = true;
    settled(upsertRoutineDataConnect(routine));
    ASSERT_EQ(transport.names(), std::vector<std::string>{"UpsertRoutineWithEmbedding"});
    const Json &sent = transport.sent[0].variables;
    EXPECT_EQ(sent.size(), 33u) << "every optional variable is sent: " << sent.dump();
    EXPECT_EQ(sent["name"], "Push") << "the base text, not the current language's";
    EXPECT_EQ(sent["subtitle"], "Base");
    EXPECT_EQ(sent["embeddingText"], "Drücken. Basis. Exercises: Bench");
    EXPECT_TRUE(sent["description"].is_null());
    EXPECT_TRUE(sent["thumbnailUrl"].is_null());
    EXPECT_TRUE(sent["organizationId"].is_null()) << "no organisation of its own and none selected";
    EXPECT_EQ(sent["creatorUid"], "u1");
    EXPECT_EQ(sent["isProvisional"], true);
    EXPECT_EQ(sent["routineOrigin"], "OnDemand");
    EXPECT_EQ(sent["workoutType"], "SETS_AND_REPS");
    EXPECT_EQ(sent["nameLocalized"], Json::parse(R"({"en": "Push", "de": "Drücken"})"));
    EXPECT_EQ(sent["exercises"], exercisesToJsonNull(*routine.storedExercises)) << "each exercise with its kind";
    EXPECT_EQ(sent["exercises"][0]["type"], "BASE_EXERCISE");
    EXPECT_EQ(sent["extraData"], Json::parse(R"({"programName": "Strength"})"));

    // Only keys with columns of their own leave no extra data; the routine's own organisation and creator win.
    transport.sent.clear();
    services.organization = "org1";
    settled(upsertRoutineDataConnect(routineWith({{"organizationId", "orgX"}, {"creatorUid", "c9"}})));
    EXPECT_TRUE(transport.sent[0].variables["extraData"].is_null()) << transport.sent[0].variables.dump();
    EXPECT_TRUE(transport.sent[0].variables["exercises"].is_null());
    EXPECT_EQ(transport.sent[0].variables["organizationId"], "orgX");
    EXPECT_EQ(transport.sent[0].variables["creatorUid"], "c9");

    // Without creator and signed-in user the save fails, logged.
    services.user.reset();
    EXPECT_STREQ(movara::test_support::failureOf<std::runtime_error>(upsertRoutineDataConnect(routineWith({}))).what(),
        "User is not authenticated");
    ASSERT_EQ(severes.size(), 1u);
    EXPECT_NE(severes[0].find("Error upserting routine in Data Connect"), std::string::npos);
}

TEST_F(RoutineAccess, TheEmbeddingTextNamesTheDisplayTextsAndTheFirstTenExercises)
{
    struct Case {
        Json extra;
        std::vector<std::string> exercises;
        const char *expected;
    };
    const std::vector<std::string> twelve{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
    for (const Case &c : {Case{{}, twelve, "Push. Exercises: a, b, c, d, e, f, g, h, i, j"},
             Case{{{"description", "Chest"}, {"subtitle", ""}}, {"", "", ""}, "Push. Chest"},
             Case{{{"name", ""}}, {}, ""}, Case{{{"name", ""}}, {"", "x"}, "Exercises: x"}}) {
        const Routine routine = routineWith(c.extra, c.exercises.empty() ? Json() : namedExercises(c.exercises));
        EXPECT_EQ(buildRoutineEmbeddingText(routine), c.expected) << c.extra.dump();
    }
}

TEST_F(RoutineAccess, ExerciseRowsAreWrittenInPlanOrderAndStragglersDeleted)
{
    const auto plan = routineWith({}, Json::parse(R"([
        {"type": "BASE_EXERCISE", "id": "e1", "name": "Squat", "sets": 3, "phaseIds": ["p1"], "exerciseWeight": 40},
        {"type": "BASE_EXERCISE", "id": "e2", "name": "Row"},
        {"id": "s", "name": "Pair", "exercises": [{"type": "BASE_EXERCISE", "id": "m1", "name": "Dip"},
                                                   {"type": "BASE_EXERCISE", "id": "m2", "name": "Chin"}]}])"));
    // The group's kind comes from its list; its own form then has no type of its own.
    Json supersetForm = Json::parse(R"({"type": "SUPERSET_EXERCISE", "id": "s", "name": "Pair", "exercises": [
        {"type": "BASE_EXERCISE", "id": "m1", "name": "Dip"}, {"type": "BASE_EXERCISE", "id": "m2", "name": "Chin"}]})");
    ExerciseRoutineList exercises = *plan.storedExercises;
    exercises[2] = exerciseFromJson(supersetForm);
    exercises[2]->type.reset();
    transport.answers["GetRoutineExercises"] = Json::parse(R"({"routineExercises": [
        {"id": "old1", "routineId": "r1", "orderIndex": 0, "exerciseType": "BASE_EXERCISE", "name": "A"},
        {"id": "e1", "routineId": "r1", "orderIndex": 1, "exerciseType": "BASE_EXERCISE", "name": "Squat"},
        {"id": "old2", "routineId": "r1", "orderIndex": 2, "exerciseType": "BASE_EXERCISE", "name": "B"},
        {"id": "old3", "routineId": "r1", "orderIndex": 3, "exerciseType": "BASE_EXERCISE", "name": "C"}]})");
    transport.failWhen = [](const std::string &operation, const Json &variables) -> std::exception_ptr {
        if (operation == "DeleteRoutineExercise" && variables["id"] == "old2")
            return std::make_exception_ptr(std::runtime_error("locked"));
        return nullptr;
    };
    settled(pushRoutineExercisesDataConnect(exercises, "r1"));
    EXPECT_EQ(transport.names(), (std::vector<std::string>{"UpsertRoutineExercise", "UpsertRoutineExercise",
                                     "UpsertRoutineExercise", "GetRoutineExercises", "DeleteRoutineExercise",
                                     "DeleteRoutineExercise", "DeleteRoutineExercise"}));
    Json first = transport.sent[0].variables;
    // The data holds what has no column: here the weight and the behaviour the exercise writes.
    const Json data = first["data"];
    first.erase("data");
    EXPECT_EQ(first, Json::parse(R"({"id": "e1", "routineId": "r1", "creatorUid": "u1", "orderIndex": 0,
        "exerciseType": "BASE_EXERCISE", "name": "Squat", "nameLocalized": null, "exerciseStatusId": null, "presetId": null,
        "exerciseTemplateId": null, "organizationId": "org1", "sets": 3, "minSets": null, "maxSets": null,
        "phaseIds": ["p1"], "isFromAbility": null})"))
        << first.dump();
    EXPECT_EQ(data["exerciseWeight"], 40);
    for (const char *column : {"id", "name", "sets", "phaseIds", "type", "orderIndex"})
        EXPECT_FALSE(data.contains(column)) << column;
    const Json &group = transport.sent[2].variables;
    EXPECT_EQ(group["orderIndex"], 2);
    EXPECT_EQ(group["exerciseType"], "SUPERSET_EXERCISE");
    ASSERT_EQ(group["data"]["exercises"].size(), 2u);
    EXPECT_EQ(group["data"]["exercises"][1]["id"], "m2");
    EXPECT_FALSE(group.contains("parentExerciseId"));
    std::vector<std::string> deleted;
    for (size_t i = 4; i < transport.sent.size(); ++i)
        deleted.push_back(transport.sent[i].variables["id"]);
    EXPECT_EQ(deleted, (std::vector<std::string>{"old1", "old2", "old3"}));
    ASSERT_EQ(severes.size(), 1u);
    EXPECT_NE(severes[0].find("Failed to delete straggler RoutineExercise id=old2 for routine=r1"), std::string::npos);

    // An empty plan writes nothing and deletes every row; a failing clean-up read ends the save normally.
    transport.sent.clear();
    transport.failures["GetRoutineExercises"] = std::make_exception_ptr(std::runtime_error("offline"));
    settled(pushRoutineExercisesDataConnect({}, "r1"));
    EXPECT_EQ(transport.names(), std::vector<std::string>{"GetRoutineExercises"});
    EXPECT_NE(severes.back().find("Failed to fetch existing RoutineExercise rows for straggler cleanup (routine=r1)"),
        std::string::npos);

    // A failing upsert stops the rows and skips the clean-up; nobody signed in sends nothing.
    transport.sent.clear();
    transport.failures["UpsertRoutineExercise"] = std::make_exception_ptr(std::runtime_error("full"));
    EXPECT_STREQ(movara::test_support::failureOf<std::runtime_error>(pushRoutineExercisesDataConnect(exercises, "r1")).what(), "full");
    EXPECT_EQ(transport.names(), std::vector<std::string>{"UpsertRoutineExercise"});
    services.user.reset();
    transport.sent.clear();
    EXPECT_STREQ(movara::test_support::failureOf<std::runtime_error>(pushRoutineExercisesDataConnect(exercises, "r1")).what(),
        "User is not authenticated");
    EXPECT_TRUE(transport.sent.empty());
}

TEST_F(RoutineAccess, DeleteAndUnlistNameTheSignedInUserAndLogTheirFailures)
{
    settled(deleteRoutineDataConnect("r1"));
    settled(unlistRoutineDataConnect("r1"));
    EXPECT_EQ(transport.names(), (std::vector<std::string>{"DeleteRoutine", "UnlistRoutine"}));
    EXPECT_EQ(transport.sent[1].variables, Json::parse(R"({"id": "r1", "creatorUid": "u1"})"));
    services.user.reset();
    EXPECT_STREQ(movara::test_support::failureOf<std::runtime_error>(unlistRoutineDataConnect("r1")).what(),
        "User is not authenticated");
    ASSERT_EQ(severes.size(), 1u);
    EXPECT_NE(severes[0].find("Error unlisting routine from Data Connect"), std::string::npos);
    EXPECT_EQ(transport.sent.size(), 2u);
}

TEST_F(RoutineAccess, ASyncAssignsTheMissingAndUnassignsTheOthers)
{
    const auto assignments = [](std::vector<std::string> users) {
        Json rows = Json::array();
        for (const auto &user : users)
            rows.push_back({{"id", "x" + user}, {"userId", user}, {"organizationId", "org1"}});
        return Json{{"routineAssignments", rows}};
    };
    struct Case {
        std::vector<std::string> current;
        std::optional<std::vector<std::string>> wanted;
        std::vector<std::string> calls;
    };
    for (const Case &c : {Case{{"b", "c"}, std::vector<std::string>{"a", "b"}, {"AssignUserToRoutine a", "UnassignUserFromRoutine c"}},
             Case{{"a"}, std::nullopt, {"UnassignUserFromRoutine a"}},
             Case{{"a", "b"}, std::vector<std::string>{"b", "a"}, {}}}) {
        transport.sent.clear();
        transport.answers["GetRoutineAssignments"] = assignments(c.current);
        settled(syncRoutineAssignmentsDataConnect("r1", c.wanted));
        std::vector<std::string> calls;
        for (size_t i = 1; i < transport.sent.size(); ++i)
            calls.push_back(transport.sent[i].operation + " " + transport.sent[i].variables["userId"].get<std::string>());
        EXPECT_EQ(calls, c.calls);
    }
    EXPECT_TRUE(printed("Syncing assignments for routine r1: adding 1, removing 1"));
    EXPECT_TRUE(printed("No assignment changes needed for routine r1"));
    EXPECT_EQ(transport.sent.size(), 1u);
    EXPECT_TRUE(severes.empty());

    // A failed read counts as nobody assigned; the assignment names the organisation and who assigned.
    transport.sent.clear();
    transport.failures["GetRoutineAssignments"] = std::make_exception_ptr(std::runtime_error("offline"));
    settled(syncRoutineAssignmentsDataConnect("r1", std::vector<std::string>{"a"}));
    EXPECT_EQ(transport.sent.at(1).variables,
        Json::parse(R"({"routineId": "r1", "userId": "a", "organizationId": "org1", "assignedBy": "u1"})"));
    EXPECT_TRUE(printed("Assigned user a to routine r1"));
    severes.clear();

    // Without an organisation every assignment fails; the unassignment still runs and the sync fails after it.
    transport.sent.clear();
    transport.failures.erase("GetRoutineAssignments");
    transport.answers["GetRoutineAssignments"] = assignments({"c"});
    services.organization.reset();
    const auto failure = movara::test_support::failureOf<std::runtime_error>(
        syncRoutineAssignmentsDataConnect("r1", std::vector<std::string>{"a"}));
    EXPECT_STREQ(failure.what(), "Organization ID is required");
    EXPECT_EQ(transport.names(), (std::vector<std::string>{"GetRoutineAssignments", "UnassignUserFromRoutine"}));
    ASSERT_EQ(severes.size(), 2u);
    EXPECT_NE(severes[0].find("Error assigning user to routine in Data Connect"), std::string::npos);
    EXPECT_NE(severes[1].find("Error syncing routine assignments in Data Connect"), std::string::npos);
}

TEST_F(RoutineAccess, UnderTheTestHarnessNoWriteIsSent)
{
    qputenv("MOVARA_TEST_HARNESS", "1");
    settled(upsertRoutineDataConnect(routineWith({})));
    settled(pushRoutineExercisesDataConnect({}, "r1"));
    settled(deleteRoutineDataConnect("r1"));
    settled(unlistRoutineDataConnect("r1"));
    settled(syncRoutineAssignmentsDataConnect("r1", std::vector<std::string>{"a"}));
    settled(assignUserToRoutineDataConnect("a", "r1"));
    settled(unassignUserFromRoutineDataConnect("a", "r1"));
    EXPECT_TRUE(settled(getRoutineAssignedUsersDataConnect("r1")).empty());
    EXPECT_TRUE(transport.sent.empty());
}

} // namespace
} // namespace movara::dataconnect
