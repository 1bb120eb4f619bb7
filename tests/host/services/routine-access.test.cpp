#include "routine-access-fixture.h"

#include "api/dataconnect/routines-db-dataconnect.h"
#include "generated/dataconnect/default.h"
#include "generated/dataconnect/get_routine_exercises.h"
#include "generated/dataconnect/upsert_routine_exercise.h"
#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"

#include <algorithm>

using namespace movara;
using namespace movara::dataconnect;
using movara::test_support::BackendServicesTest;
using movara::test_support::settled;

namespace {

using movara::test_support::RoutineAccessEndToEnd;

TEST_F(RoutineAccessEndToEnd, RoutinesAreReadByIdWithTheirPlan)
{
    const auto plain = settled(fetchRoutineDataConnect("r1"));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->name, "Upper body");
    EXPECT_EQ(plain->creatorUid, "alice");
    EXPECT_TRUE(plain->createdAt);

    const auto fromColumn = settled(fetchRoutineWithExercisesDataConnect("r1"));
    ASSERT_TRUE(fromColumn);
    EXPECT_EQ(planOf(*fromColumn->storedExercises), (std::vector<std::string>{"c1"}));
    const auto fromRows = settled(fetchRoutineWithExercisesDataConnect("r2"));
    ASSERT_TRUE(fromRows);
    EXPECT_EQ(planOf(*fromRows->storedExercises), (std::vector<std::string>{"e1", "e2"}));
    EXPECT_EQ(planOf(*settled(fetchRoutineExercisesDataConnect("r2"))), (std::vector<std::string>{"e1", "e2"}));

    const auto assigned = settled(fetchRoutineDataConnect("r3"));
    ASSERT_TRUE(assigned);
    EXPECT_EQ(assigned->assignedUserIds, (std::vector<std::string>{"alice"}));
    EXPECT_FALSE(settled(fetchRoutineDataConnect("missing")));
}

TEST_F(RoutineAccessEndToEnd, RoutinesAreListedByCreatorAssignmentAndIds)
{
    auto created = idsOf(settled(fetchCreatedRoutinesDataConnect("alice")));
    std::sort(created.begin(), created.end());
    EXPECT_EQ(created, (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(idsOf(settled(fetchAssignedRoutinesDataConnect("alice"))), (std::vector<std::string>{"r3"}));
    EXPECT_EQ(idsOf(settled(fetchRoutinesByIdsDataConnect({"r3", "missing", "r1"}))), (std::vector<std::string>{"r3", "r1"}));
    const auto all = settled(fetchRoutinesDataConnect());
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 3u);
}

TEST_F(RoutineAccessEndToEnd, PagesAndSearchesAgreeWithTheirFallback)
{
    const auto page = settled(fetchRoutinesPaginatedDataConnect(2, 0, true, "name"));
    EXPECT_EQ(idsOf(page.items), (std::vector<std::string>{"r3", "r2"}));
    EXPECT_EQ(page.totalCount, 3);
    EXPECT_TRUE(page.hasMore);
    const auto search = settled(searchRoutinesPaginatedDataConnect("50%", 20, 0));
    EXPECT_EQ(idsOf(search.items), (std::vector<std::string>{"r3"}));
    EXPECT_EQ(search.totalCount, 1);

    // With the page operations failing, the organisation's list paged in memory gives the same pages.
    transport.failing = {"ListRoutinesPaginated", "SearchRoutinesPaginated"};
    const auto fallback = settled(fetchRoutinesPaginatedDataConnect(2, 0, true, "name"));
    EXPECT_EQ(idsOf(fallback.items), idsOf(page.items));
    EXPECT_EQ(fallback.totalCount, page.totalCount);
    EXPECT_EQ(fallback.hasMore, page.hasMore);
    const auto searchFallback = settled(searchRoutinesPaginatedDataConnect("50%", 20, 0));
    EXPECT_EQ(idsOf(searchFallback.items), idsOf(search.items));
    EXPECT_EQ(searchFallback.totalCount, search.totalCount);
}

TEST_F(RoutineAccessEndToEnd, ASavedRoutineReadsBackAsItWasSaved)
{
    for (const char *uid : {"carol", "dave"})
        serverSet(std::string("Users/") + uid, {{"organizationId", "org1"}});
    // Saved by a German-speaking coach: the base texts stay the stored ones.
    services.language = "de";
    const Routine saved = Routine::fromJson(Json::parse(R"({
        "id": "r9", "name": "Push", "nameLocalized": {"en": "Push", "de": "Drücken"},
        "description": "Chest and arms", "descriptionLocalized": {"de": "Brust und Arme"},
        "availability": "private", "routineOrigin": "manual", "creatorUid": "alice", "organizationId": "org1",
        "programName": "Strength", "phaseId": "p1", "rounds": 2, "workoutType": "CIRCUIT",
        "assignedUserIds": ["carol", "dave"],
        "exercises": [
            {"type": "BASE_EXERCISE", "id": "b1", "name": "Bench", "sets": 3, "exerciseWeight": 40},
            {"type": "SUPERSET_EXERCISE", "id": "s1", "name": "Pair", "sets": 2, "exercises": [
                {"type": "BASE_EXERCISE", "id": "m1", "name": "Dip"}, {"type": "BASE_EXERCISE", "id": "m2", "name": "Chin"}]}]
    })"));
    settled(upsertRoutineDataConnect(saved));
    settled(pushRoutineExercisesDataConnect(*saved.storedExercises, "r9"));
    settled(syncRoutineAssignmentsDataConnect("r9", saved.assignedUserIds));

    const auto read = settled(fetchRoutineWithExercisesDataConnect("r9"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "Push");
    EXPECT_EQ(read->description, "Chest and arms");
    EXPECT_EQ(read->localizedName(), "Drücken");
    Json expected = saved.toJson();
    Json actual = read->toJson();
    ASSERT_TRUE(actual.contains("createdAt"));
    actual.erase("createdAt");
    EXPECT_EQ(actual, expected) << actual.dump() << "\n" << expected.dump();

    // The exercise rows mirror the plan: with the column cleared, the plan comes from them with its kinds.
    Routine withoutColumn = saved;
    withoutColumn.storedExercises = ExerciseRoutineList{};
    settled(upsertRoutineDataConnect(withoutColumn));
    const auto fromRows = settled(fetchRoutineExercisesDataConnect("r9"));
    ASSERT_TRUE(fromRows);
    EXPECT_EQ(exercisesToJsonNull(*fromRows), exercisesToJsonNull(*saved.storedExercises));
}

TEST_F(RoutineAccessEndToEnd, APlanThatLostTwoExercisesLosesExactlyTheirRows)
{
    const auto plan = [](std::vector<std::string> ids) {
        Json list = Json::array();
        for (const auto &id : ids)
            list.push_back({{"type", "BASE_EXERCISE"}, {"id", id}, {"name", "Exercise " + id}});
        return *exercisesFromJsonNull(&list);
    };
    settled(pushRoutineExercisesDataConnect(plan({"e1", "e2", "e3", "e4"}), "r2"));
    settled(pushRoutineExercisesDataConnect(plan({"e3", "e1"}), "r2"));
    const auto rows = settled(connector.getRoutineExercises("r2").organizationId("org1").execute()).data.routineExercises;
    std::vector<std::pair<std::string, int64_t>> kept;
    for (const auto &row : rows)
        kept.push_back({row.id, row.orderIndex});
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::pair<std::string, int64_t>>{{"e1", 1}, {"e3", 0}}));
}

TEST_F(RoutineAccessEndToEnd, ASyncMakesTheAssignmentsTheWantedOnes)
{
    for (const char *uid : {"a", "b", "c"})
        serverSet(std::string("Users/") + uid, {{"organizationId", "org1"}});
    settled(assignUserToRoutineDataConnect("b", "r1"));
    settled(assignUserToRoutineDataConnect("c", "r1"));
    settled(syncRoutineAssignmentsDataConnect("r1", std::vector<std::string>{"a", "b"}));
    auto users = settled(getRoutineAssignedUsersDataConnect("r1"));
    std::sort(users.begin(), users.end());
    EXPECT_EQ(users, (std::vector<std::string>{"a", "b"}));
    settled(syncRoutineAssignmentsDataConnect("r1", std::nullopt));
    EXPECT_TRUE(settled(getRoutineAssignedUsersDataConnect("r1")).empty());
}

} // namespace
