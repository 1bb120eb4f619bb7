#include "models/schedule/sequential-schedule.model.h"

#include "models/content/routine-workout/exercises/exercise-routine/time-challenge-exercise-routine.model.h"

#include "support/fake-model-services.h"
#include "support/json-round-trip.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::BadJson;
using movara::test_support::expectReadFails;
using movara::test_support::roundTrip;

namespace {

SchedulePtr read(const char *json)
{
    return SequentialSchedule::fromJson(Json::parse(json));
}

} // namespace

TEST(SequentialSchedule, WritesEveryKeyInOrderThenTheUnknownOnes)
{
    test::FakeModelServices services;
    const Json stored = Json::parse(R"({"title":"Strength","id":"s","startedAt":1704067200000,"createdAt":1704000000000,
        "isStarted":true,"isPaused":false,"templatePhases":[{"id":"t","schedule":[{"routineId":"r"}]}],
        "scheduleExplanationItems":[{"id":"i"}],"programId":"p","programVersion":5.5,"programConfig":{"name":"c","z":1},
        "organizationId":"o","creatorUid":"c","scheme":"sequential","scheduleType":"Default","scheduleRounds":2,
        "questionnaire":{"meta":{"gender":1},"weekdays":[true,false]},"exercisePreferenceStatus":{"statuses":{}},
        "goalJourneys":{"j2":{"id":"j2"},"j1":{"name":"J"}},"exerciseStatusGroupId":"g","lastPhaseIndex":1,
        "repeatAtPhase":1,"repeating":false,"handleMissedWorkouts":2,"userCreated":false,"isSkeleton":false,
        "isAdjustable":true,"availablePhases":[{"id":"a","subtitle":"s","title":"t","includedInProgram":true,
        "recommended":false}],"warmupConfigs":[{"id":"w","name":"n","description":"d","selectedOptions":["x"]}],
        "programImprovementHints":[{"title":"t","issue":"i","solution":"s","type":"hint"}],
        "tags":[{"tag":"3x","description":"program frequency"}],"scheduleSplitStartingDayOptions":["Push","Pull"],
        "scheduleSplitStartingDayIndex":1,"pendingPhaseCompletionAckIndex":0,"startNextCycle":false,"locale":"de",
        "ignoredTransformationIds":["a"],"appliedExerciseTransformationIds":["b"],"ignoredExerciseEvolutionIds":["c"],
        "appliedExerciseEvolutionIds":["d"],"fulfilledExerciseEvolutionsLiteralIds":["e"],"evolutions":[{"id":"ev"}],
        "evolutionCategories":[{"name":"Pull"}],"exerciseEvolutionProgresses":{"st":{"id":"st"}},"templateId":"tp",
        "isTemplate":false,"isAiGenerated":true,"programmingGuidelines":"g","phases":[{"id":"p1","schedule":[]}],
        "currentPhaseIndex":0,"currentDayInCurrentPhase":0,"uid":"u","fromNewerServer":{"n":[1,2.0]},"z":5})");
    EXPECT_EQ(SequentialSchedule::fromJson(stored)->toJson().dump(), stored.dump());
}

struct ScheduleRewrite {
    const char *name;
    const char *read;
    const char *written;
};

class SequentialScheduleRewrite : public ::testing::TestWithParam<ScheduleRewrite> {};

TEST_P(SequentialScheduleRewrite, WritesTheCanonicalForm)
{
    test::FakeModelServices services;
    EXPECT_EQ(roundTrip<SequentialSchedule>(GetParam().read), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    , SequentialScheduleRewrite,
    ::testing::Values(
        ScheduleRewrite{"numbers", R"({"programVersion":5,"startedAt":1704067200000.9,"scheduleRounds":1.5})",
                        R"({"startedAt":1704067200000,"programVersion":5.0,"scheduleRounds":1,)"
                        R"("currentPhaseIndex":0,"currentDayInCurrentPhase":0})"},
        // The indexes are computed, never taken from storage.
        ScheduleRewrite{"computedIndexes", R"({"currentPhaseIndex":5,"currentDayInCurrentPhase":-3,"id":"s"})",
                        R"({"id":"s","currentPhaseIndex":0,"currentDayInCurrentPhase":0})"},
        // Unknown keys follow "uid"; the keys of older clients and "extras" itself are dropped.
        ScheduleRewrite{"unknownKeys", R"({"later":1,"extras":{"a":1},"isProvisional":true,"daysSinceStarted":4,)"
                        R"("showMissedWorkoutDialog":true,"firstSave":true,"addedExerciseEvolutionIds":["a"],)"
                        R"("removedExerciseEvolutionIds":["b"],"uid":"u","title":"t"})",
                        R"({"title":"t","currentPhaseIndex":0,"currentDayInCurrentPhase":0,"uid":"u","later":1})"},
        ScheduleRewrite{"setsKeepFirstOccurrences", R"({"ignoredExerciseEvolutionIds":["a","b","a"]})",
                        R"({"ignoredExerciseEvolutionIds":["a","b"],"currentPhaseIndex":0,"currentDayInCurrentPhase":0})"},
        ScheduleRewrite{"unknownHintTypeIsAFlaw", R"({"programImprovementHints":[{"type":"warning"},{"title":"t"}]})",
                        R"({"programImprovementHints":[{"type":"flaw"},{"title":"t"}],)"
                        R"("currentPhaseIndex":0,"currentDayInCurrentPhase":0})"},
        // Template phases stand in for running phases that were never made.
        ScheduleRewrite{"templateOnly", R"({"templatePhases":[{"id":"a","schedule":[{"routineId":"r"}]}]})",
                        R"({"templatePhases":[{"id":"a","schedule":[{"routineId":"r"}]}],)"
                        R"("phases":[{"id":"a","schedule":[{"routineId":"r"}]}],"currentPhaseIndex":0,"currentDayInCurrentPhase":0})"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SequentialSchedule, AbsentKeysReadAsNoValueNotAsTheConstructorDefaults)
{
    const SequentialSchedule plain;
    EXPECT_EQ(plain.scheduleRounds, 0);
    EXPECT_EQ(plain.lastPhaseIndex, 0);
    EXPECT_EQ(plain.repeating, true);
    EXPECT_EQ(plain.toJson().dump(),
              R"({"scheduleRounds":0,"lastPhaseIndex":0,"repeating":true,"currentPhaseIndex":0,"currentDayInCurrentPhase":0})");

    const auto read = SequentialSchedule::fromJson(Json::object());
    EXPECT_EQ(read->scheduleRounds, std::nullopt);
    EXPECT_EQ(read->lastPhaseIndex, std::nullopt);
    EXPECT_EQ(read->repeating, std::nullopt);
}

TEST(SequentialSchedule, ACopyOfTemplatePhasesHasRunningPhasesOfItsOwn)
{
    test::FakeModelServices services;
    auto copy = SequentialSchedule::fromJson(read(R"({"templatePhases": [{"id": "a", "schedule": [{"routineId": "r"}]},
        {"id": "b", "schedule": []}]})")->toJson());
    ASSERT_TRUE(copy->phases);
    ASSERT_EQ(copy->phases->size(), 2u);
    EXPECT_EQ(copy->phases->at(0).toJson(), copy->templatePhases->at(0).toJson());
    copy->phases->at(0).schedule.clear();
    EXPECT_EQ(copy->templatePhases->at(0).schedule.size(), 1u);
}

TEST(SequentialSchedule, CurrentExercisesAreWrittenInTheirOwnKind)
{
    test::FakeModelServices services;
    SequentialSchedule schedule;
    schedule.currentExercises.emplace();
    schedule.currentExercises->emplace_back(
        "hang", TimeChallengeExerciseRoutine::fromJson(Json::parse(R"({"id": "h", "name": "Hang", "challengeTime": 60})")));
    const Json written = schedule.toJson();
    EXPECT_EQ(written["currentExercises"]["hang"]["challengeTime"], 60);

    // Read back, every current exercise is a plain one.
    const auto read = SequentialSchedule::fromJson(written);
    EXPECT_EQ(read->currentExercises->at(0).second.as<TimeChallengeExerciseRoutine>(), nullptr);
    EXPECT_EQ(read->currentExercises->at(0).second->id, "h");
}

TEST(SequentialSchedule, ReadFailures)
{
    test::FakeModelServices services;
    const BadJson cases[] = {
        {R"({"startedAt": "yesterday"})", "startedAt"},
        {R"({"isStarted": 1})", "isStarted"},
        {R"({"questionnaire": []})", "questionnaire"},
        {R"({"phases": [{"id": "p"}]})", "schedule"},
        {R"({"templatePhases": [5]})", "templatePhases"},
        {R"({"tags": [{"tag": 3}]})", "tag"},
        {R"({"scheduleSplitStartingDayOptions": ["Push", 2]})", "scheduleSplitStartingDayOptions"},
        {R"({"goalJourneys": {"j": []}})", "goalJourneys"},
        {R"({"currentExercises": {"k": "x"}})", "currentExercises"},
        {R"({"warmupConfigs": [{"selectedOptions": [1]}]})", "selectedOptions"},
        {R"({"programConfig": {"categories": {}}})", "categories"},
    };
    for (const BadJson &bad : cases)
        expectReadFails<SequentialSchedule>(bad);

    // An unknown scheme is an argument error that names the value and the supported ones, nothing more.
    for (const char *scheme : {"daily", "Sequential", ""}) {
        const std::string stored = std::string(R"({"scheme": ")") + scheme + R"("})";
        try {
            read(stored.c_str());
            ADD_FAILURE() << scheme << " was read";
        } catch (const std::invalid_argument &e) {
            EXPECT_EQ(std::string(e.what()), std::string("`") + scheme
                                                 + "` is not one of the supported values: repeating, sequential, conditional");
        } catch (const std::exception &e) {
            ADD_FAILURE() << scheme << " failed with another error: " << e.what();
        }
    }
}

TEST(SequentialSchedule, UnknownKeysAreTakenFromTheTopLevelOnly)
{
    const Json stored = Json::parse(R"({"id": "s", "b": {"c": 1}, "title": "t", "a": [1, 2.5]})");
    EXPECT_EQ(Schedule::readExtras(stored).dump(), R"({"b":{"c":1},"a":[1,2.5]})");
    auto schedule = *SequentialSchedule::fromJson(stored);
    // A carried key that a newer client also writes keeps its place and takes the carried value.
    schedule.extras["id"] = "carried";
    EXPECT_EQ(schedule.toJson().dump(),
              R"({"title":"t","id":"carried","currentPhaseIndex":0,"currentDayInCurrentPhase":0,"b":{"c":1},"a":[1,2.5]})");
}

TEST(SequentialSchedule, AMoveHandsOverThePhasesWithoutCopyingThem)
{
    auto source = *read(R"({"id": "s", "phases": [{"id": "a", "schedule": [{"routineId": "r"}, {}]}],
        "templatePhases": [{"id": "t", "schedule": [{"routineId": "r"}]}]})");
    const SchedulePhase *phases = source.phases->data();
    const SchedulePhase *templatePhases = source.templatePhases->data();

    SequentialSchedule moved(std::move(source));
    EXPECT_EQ(moved.phases->data(), phases);
    EXPECT_EQ(moved.templatePhases->data(), templatePhases);

    SequentialSchedule assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.phases->data(), phases);
    EXPECT_EQ(assigned.phases->at(0).schedule.size(), 2u);
    EXPECT_EQ(assigned.id, "s");
}
