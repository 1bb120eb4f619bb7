#include "models/content/routine-workout/exercises/exercise-routine/time-challenge-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/emom-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/rep-challenge-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/time-challenge-exercise-workout.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/content/routine-workout/workout.model.h"

#include "support/exercise-ids.h"
#include "support/fake-model-services.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <typeinfo>

using namespace movara;
using movara::test_support::idsOf;

namespace {

constexpr int64_t kMarch5Noon = 1741176000000; // 2025-03-05T12:00:00Z, the same calendar day in every zone used

Routine routine(const std::string &extra, const std::string &exercises)
{
    return Routine::fromJson(Json::parse(R"({"id": "r1", "name": "Push Day")" + extra + R"(, "exercises": )" + exercises + "}"));
}

// A plan exercise of the given kind with a planned set count (none when negative).
std::string planned(const std::string &id, int sets, const std::string &extra = "", const char *type = "BASE_EXERCISE")
{
    return std::string(R"({"type": ")") + type + R"(", "id": ")" + id + R"(", "name": ")" + id + R"(")"
        + (sets >= 0 ? R"(, "sets": )" + std::to_string(sets) : std::string()) + extra + "}";
}

std::string group(const char *type, const std::string &id, const std::string &members, const std::string &extra = "")
{
    return std::string(R"({"type": ")") + type + R"(", "id": ")" + id + R"(", "name": ")" + id + R"(", "exercises": [)"
        + members + "]" + extra + "}";
}

std::vector<size_t> setCounts(Workout &w)
{
    std::vector<size_t> counts;
    for (const auto *exercise : w.getCurrentBaseExercises())
        counts.push_back(exercise->sets.size());
    return counts;
}

std::string messageOf(const std::function<void()> &build)
{
    try {
        build();
    } catch (const std::exception &e) {
        return e.what();
    }
    return "no failure";
}

} // namespace

TEST(WorkoutFromRoutine, CopiesTheRoutineAndStartsEveryExerciseOfTheWorkout)
{
    test::FakeModelServices services;
    services.now = kMarch5Noon;
    services.user = "athlete";
    Routine plan = routine(R"(, "thumbnailUrl": "thumb.jpg", "thumbnailType": "image", "mediaUrl": "own.mp4",
        "mediaType": "video", "description": "d", "programId": "p", "creatorUid": "coach", "exerciseStatusGroupId": "g",
        "dynamicVolume": true, "phaseId": "ph", "workoutVideo": {"videoId": "v"}, "difficulty": 3,
        "relatedRoutineIds": ["r2"], "calculatedDuration": 900)",
        "[" + planned("a", 2, R"(, "entryId": "old")") + ","
            + group("SUPERSET_EXERCISE", "s", planned("b", 1) + "," + planned("c", 1)) + "]");
    Workout w = Workout::fromRoutine(plan);

    EXPECT_EQ(w.name, "Push Day - 05.03.2025");
    EXPECT_EQ(w.routineName, "Push Day");
    EXPECT_EQ(w.routineId, "r1");
    EXPECT_EQ(w.id.size(), 36u);
    EXPECT_EQ(w.startedAt, kMarch5Noon);
    EXPECT_EQ(w.finishedAt, std::nullopt);
    EXPECT_EQ(w.currentExercise, 0);
    EXPECT_EQ(w.currentRound, 0);
    EXPECT_FALSE(w.isSkeleton);
    // The routine's thumbnail becomes the workout's media, not the routine's own media.
    EXPECT_EQ(w.mediaUrl, "thumb.jpg");
    EXPECT_EQ(w.mediaType, "image");
    EXPECT_EQ(w.thumbnailUrl, "thumb.jpg");
    EXPECT_EQ(w.exerciseStatusGroupId, "g");
    EXPECT_EQ(w.dynamicVolume, true);
    EXPECT_EQ(w.phaseId, "ph");
    EXPECT_EQ(w.difficulty, 3);
    EXPECT_EQ(w.workoutVideo->toJson(), plan.workoutVideo->toJson());
    EXPECT_EQ(w.relatedRoutineIds, plan.relatedRoutineIds);
    for (const auto &absent : {w.description, w.programId, w.creatorUid})
        EXPECT_EQ(absent, std::nullopt);
    EXPECT_EQ(w.calculatedDuration, std::nullopt);

    ASSERT_EQ(idsOf(w.getCurrentBaseExercises()), (std::vector<std::string>{"a", "b", "c"}));
    for (const auto *exercise : w.getCurrentBaseExercises()) {
        SCOPED_TRACE(exercise->id);
        EXPECT_EQ(exercise->workoutThreadId, w.id);
        EXPECT_EQ(exercise->routineId, "r1");
        EXPECT_EQ(exercise->routineName, "Push Day");
        EXPECT_EQ(exercise->createdBy, "athlete");
        EXPECT_EQ(exercise->createdAt, kMarch5Noon);
        EXPECT_EQ(exercise->entryId->size(), 36u);
        EXPECT_EQ(exercise->currentSet(), 0);
    }
    EXPECT_EQ(setCounts(w), (std::vector<size_t>{2, 1, 1}));
    EXPECT_EQ(w.exercises()[1].as<SupersetExerciseWorkout>()->currentPlayerIndex, 0);
    // The workout is a log of its own: saved and read back it is the same.
    EXPECT_EQ(Workout::fromJson(w.toJson()).toJson(), w.toJson());

    // Names are taken in the current language.
    services.language = "de";
    Routine translated = routine(R"(, "nameLocalized": {"de": "Drücktag"})", "[]");
    const Workout german = Workout::fromRoutine(translated);
    EXPECT_EQ(german.name, "Drücktag - 05.03.2025");
    EXPECT_EQ(german.routineName, "Drücktag");
    EXPECT_TRUE(german.exercisesLoaded());
}

TEST(WorkoutFromRoutine, PerSideExercisesGetALeftAndARightSetForEveryPlannedSet)
{
    test::FakeModelServices services;
    services.coached = true;
    // Three planned sets whose intensity changes per set; the first set is a warm-up.
    const std::string behavior = R"(, "behavior": {"intensity": "3-5", "intensityMetric": "RIR", "setSpecifics": [
        {"intensity": "5+", "isWarmup": true}, {"intensity": "1-2"}, {"intensity": "0"}]})";
    Routine plan = routine("", "[" + planned("lunge", 3, R"(, "isBilateral": true)" + behavior) + ","
                                   + planned("squat", 2, R"(, "isBilateral": false, "selectedProgressionId": "split",
        "progressions": [{"id": "split", "name": "Split squat", "isBilateral": true}])") + "]");
    Workout w = Workout::fromRoutine(plan);

    const auto &lunge = w.getCurrentBaseExercises()[0]->sets;
    ASSERT_EQ(lunge.size(), 6u);
    const char *intensities[] = {"5+", "1-2", "0"};
    for (size_t i = 0; i < lunge.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lunge[i].isLeft, i % 2 == 0);
        EXPECT_EQ(lunge[i].isRight, i % 2 == 1);
        EXPECT_EQ(lunge[i].intensityValue, intensities[i / 2]);
        EXPECT_EQ(lunge[i].isWarmup, i < 2);
        EXPECT_EQ(lunge[i].submitForReview, true);
        EXPECT_EQ(lunge[i].reps, std::nullopt);
    }

    // The selected level decides the sides, and every set carries the level.
    const auto *squat = w.getCurrentBaseExercises()[1];
    EXPECT_EQ(squat->selectedProgressionId, "split");
    ASSERT_EQ(squat->sets.size(), 4u);
    for (const auto &set : squat->sets)
        EXPECT_EQ(set.selectedProgressionId, "split");
    EXPECT_EQ(squat->sets[3].isRight, true);
}

TEST(WorkoutFromRoutine, CircuitRoundsSetTheSetsOfEveryExercise)
{
    test::FakeModelServices services;
    const std::string exercises = "[" + planned("base", 3) + ","
        + group("SUPERSET_EXERCISE", "s", planned("a", 3) + "," + planned("b", 3), R"(, "sets": 3)") + ","
        + group("ALTERNATIVES_EXERCISE", "alt", planned("x", 2) + "," + planned("y", 2), R"(, "selectedExercise": 1)")
        + "," + planned("emom", 5, "", "EMOM_TYPE") + "]";
    struct Case {
        const char *routineExtra;
        std::vector<size_t> sets; // base, a, b, y, emom
    };
    const Case cases[] = {
        {R"(, "workoutType": "CIRCUIT", "rounds": 4)", {4, 4, 4, 4, 4}},
        // Zero rounds leave the groups as planned and give the plain and EMOM exercises no sets.
        {R"(, "workoutType": "CIRCUIT", "rounds": 0)", {0, 3, 3, 2, 0}},
        {R"(, "workoutType": "CIRCUIT")", {3, 3, 3, 2, 5}},
        {R"(, "rounds": 4)", {3, 3, 3, 2, 5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.routineExtra);
        Routine plan = routine(c.routineExtra, exercises);
        Workout w = Workout::fromRoutine(plan);
        EXPECT_EQ(setCounts(w), c.sets);
        EXPECT_EQ(idsOf(w.getCurrentBaseExercises()), (std::vector<std::string>{"base", "a", "b", "y", "emom"}));
    }

    // A challenge has no rounds to follow.
    const std::string withChallenge = "[" + planned("c", 2, R"(, "challengeGoal": 50)", "REP_CHALLENGE_TYPE") + "]";
    Routine circuit = routine(R"(, "workoutType": "CIRCUIT", "rounds": 2)", withChallenge);
    EXPECT_EQ(messageOf([&] { Workout::fromRoutine(circuit); }), "Not implemented exercise type");
    Routine open = routine(R"(, "workoutType": "CIRCUIT")", withChallenge);
    Workout w = Workout::fromRoutine(open);
    const auto *challenge = w.exercises()[0].as<RepChallengeExerciseWorkout>();
    ASSERT_TRUE(challenge);
    EXPECT_EQ(challenge->getChallengeGoal(), 50);
    EXPECT_TRUE(challenge->sets.empty()); // a challenge plans no sets
}

TEST(WorkoutFromRoutine, AnAdjustableRoutineKeepsTheCircuitCorrection)
{
    test::FakeModelServices services;
    Routine plan = routine(R"(, "workoutType": "CIRCUIT", "rounds": 2, "isAdjustable": true)", "[" + planned("a", 5) + "]");
    Workout::fromRoutine(plan);
    EXPECT_EQ(plan.storedExercises->front()->sets, 2);
}

TEST(WorkoutFromRoutine, OnlyExercisesThatTakePartAreLogged)
{
    test::FakeModelServices services;
    Routine plan = routine("", "[" + planned("locked", 1, R"(, "prerequisiteFulfilled": false)") + ","
                                   + planned("replaced", 1, R"(, "isReplaced": true)") + ","
                                   + planned("open", 1, R"(, "prerequisiteFulfilled": null)") + ","
                                   + planned("unlocked", 1, R"(, "prerequisiteFulfilled": true, "isReplaced": false)") + "]");
    Workout w = Workout::fromRoutine(plan);
    EXPECT_EQ(idsOf(w.getCurrentBaseExercises()), (std::vector<std::string>{"open", "unlocked"}));
}

TEST(WorkoutFromRoutine, WithoutRepInputTheWorkoutIsTheFlatListOfCurrentExercises)
{
    test::FakeModelServices services;
    Routine plan = routine(R"(, "disableRepInput": true)",
                           "[" + group("SUPERSET_EXERCISE", "s", planned("A", 2) + "," + planned("B", 2)) + ","
                               + group("ALTERNATIVES_EXERCISE", "alt", planned("X", 1) + "," + planned("Y", 1, "", "EMOM_TYPE"),
                                       R"(, "selectedExercise": 1)") + "]");
    Workout w = Workout::fromRoutine(plan);
    ASSERT_EQ(w.exercises().size(), 3u);
    EXPECT_EQ(idsOf(w.getCurrentBaseExercises()), (std::vector<std::string>{"A", "B", "Y"}));
    for (const auto *exercise : w.getCurrentBaseExercises())
        EXPECT_EQ(exercise->disableRepInput, true) << exercise->id;
    // Taken out of their groups whole, with their sets and their kind.
    EXPECT_EQ(w.getCurrentBaseExercises()[0]->sets.size(), 2u);
    EXPECT_EQ(typeid(*w.exercises()[2]), typeid(BaseExerciseWorkout)); // a member of a group is a plain log
}

TEST(WorkoutFromRoutine, KindsOfTheLogFollowThePlan)
{
    test::FakeModelServices services;
    Routine plan = routine("", "[" + planned("emom", 2, "", "EMOM_TYPE") + ","
                                   + planned("plank", -1, R"(, "challengeTime": 60)", "TIME_CHALLENGE_TYPE") + ","
                                   + group("SUPERSET_EXERCISE", "s", planned("inner", 1, "", "EMOM_TYPE") + ","
                                           + group("ALTERNATIVES_EXERCISE", "alt", planned("p", 1) + ","
                                                   + group("SUPERSET_EXERCISE", "deep", planned("q", 1)))) + "]");
    Workout w = Workout::fromRoutine(plan);
    auto &list = w.exercises();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(typeid(*list[0]), typeid(EmomExerciseWorkout));
    EXPECT_EQ(list[0].as<EmomExerciseWorkout>()->sets.size(), 2u);
    const auto *plank = list[1].as<TimeChallengeExerciseWorkout>();
    ASSERT_TRUE(plank);
    EXPECT_EQ(plank->getChallengeTime(), 60);
    EXPECT_TRUE(plank->sets.empty());
    const auto *superset = list[2].as<SupersetExerciseWorkout>();
    ASSERT_TRUE(superset);
    EXPECT_EQ(typeid(*superset->exercises[0]), typeid(BaseExerciseWorkout));
    const auto *alternatives = superset->exercises[1].as<AlternativesExerciseWorkout>();
    ASSERT_TRUE(alternatives);
    EXPECT_TRUE(alternatives->exercises[1].as<SupersetExerciseWorkout>());

    // The EMOM log survives the unfinished-workout store.
    const Workout reread = Workout::fromJson(w.toJson());
    EXPECT_EQ(typeid(*reread.storedExercises->front()), typeid(EmomExerciseWorkout));
}

TEST(WorkoutFromRoutine, TheSupersetDecidesTheWarmUpOfItsMembers)
{
    test::FakeModelServices services;
    const std::string members = planned("a", 1, R"(, "isWarmup": true)") + "," + planned("b", 1, R"(, "isWarmup": false)");
    struct Case {
        const char *extra;
        std::optional<bool> warmup;
    };
    for (const Case &c : {Case{R"(, "isWarmup": true)", true}, Case{R"(, "isWarmup": null)", std::nullopt},
                          Case{R"(, "isWarmup": false)", false}}) {
        SCOPED_TRACE(c.extra);
        Routine plan = routine("", "[" + group("SUPERSET_EXERCISE", "s", members, c.extra) + "]");
        Workout w = Workout::fromRoutine(plan);
        for (const auto *exercise : w.getCurrentBaseExercises())
            EXPECT_EQ(exercise->isWarmup, c.warmup) << exercise->id;
    }
}

TEST(WorkoutFromRoutine, FailsForMembersAGroupCannotLog)
{
    test::FakeModelServices services;
    Routine nested = routine("", "[" + group("SUPERSET_EXERCISE", "s", group("SUPERSET_EXERCISE", "inner", planned("a", 1))) + "]");
    EXPECT_EQ(messageOf([&] { Workout::fromRoutine(nested); }), "Unknown exercise type");

    // A challenge made in code whose timer length was never set cannot be started (an adjustable routine
    // hands out its own exercises, not a written copy).
    Routine unsetChallenge = routine(R"(, "isAdjustable": true)", "[]");
    unsetChallenge.storedExercises->emplace_back(TimeChallengeExerciseRoutine());
    EXPECT_THROW(Workout::fromRoutine(unsetChallenge), FieldNotSetError);

    // A plan kind the log has no twin for is refused by its exact kind, even when it derives from one that has.
    struct CustomExerciseRoutine : BaseExerciseRoutine {};
    struct Case {
        const char *extra;
        const char *message;
    };
    const Case cases[] = {
        {R"(, "isAdjustable": true)", "Can't create workout from routine because the routine contains an exercise type "
                                      "that can't be converted to a workout exercise"},
        {R"(, "isAdjustable": true, "workoutType": "CIRCUIT", "rounds": 3)", "Not implemented exercise type"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.extra);
        Routine custom = routine(c.extra, "[]");
        custom.storedExercises->emplace_back(CustomExerciseRoutine());
        EXPECT_EQ(messageOf([&] { Workout::fromRoutine(custom); }), c.message);
    }
}
