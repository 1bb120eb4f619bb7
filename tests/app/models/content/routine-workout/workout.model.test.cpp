#include "models/content/routine-workout/workout.model.h"

#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/emom-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/rep-challenge-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/time-challenge-exercise-workout.model.h"

#include "support/exercise-ids.h"
#include "support/fake-model-services.h"

#include <gtest/gtest.h>

#include <tuple>
#include <typeinfo>

using namespace movara;
using movara::test_support::idsOf;

namespace {

Workout workout(const std::string &extra)
{
    return Workout::fromJson(Json::parse(R"({"id": "w", "name": "Push day")" + extra + "}"));
}

constexpr int64_t kWorkoutDayNoon = 1741176000000; // 2025-03-05T12:00:00Z, the same calendar day in every zone used

} // namespace

TEST(Workout, RoundTripsEveryKey)
{
    test::FakeModelServices services;
    services.language = "en";
    const Json stored = Json::parse(R"({"exerciseStatusGroupId":"g","calculatedDuration":600,"programId":"p",
        "phaseId":"ph","programVersion":2.5,"programName":"P","thumbnailUrl":"t","thumbnailType":"image","mediaUrl":"m",
        "mediaType":"video","originalCreatorUid":"o","originalId":"oi","creatorUsername":"c","dynamicVolume":true,
        "nameAbbreviation":"PD","isGeneratedRoutine":false,"disableRepInput":false,"locale":"en","editedAt":5,
        "userEdited":true,"rounds":3,"useExerciseWeights":false,"isStandaloneWorkoutGenerator":false,"data":{"k":[1]},
        "isAdjustable":false,"isAiGenerated":true,"isOffDay":false,"id":"w","name":"Push day",
        "nameLocalized":{"en":"Push day"},"subtitle":"s","subtitleLocalized":{"de":"u"},"description":"d",
        "descriptionLocalized":{"fr":"x"},"descriptionMarkdown":"# d","descriptionMarkdownLocalized":{"de":"# x"},
        "createdAt":1704067200000,"minFeatureVersion":3,"availability":"private","creatorUid":"u1","assignedUserIds":["a"],
        "unlisted":false,"organizationId":"org","startedForProgramPhaseIndex":1,"startedForRoutineDayIndex":2,
        "startedForRoutineDayId":"day","startedForSchedulePhaseDayIndex":4,"routineId":"r","routineName":"Push",
        "startedAt":1704067200000,"finishedAt":1704070800000,"uncorrectedFinishedAt":1704157200000,"note":"good",
        "cardioType":"rowing","dataPoints":[{"timestamp":"2024-01-01T10:00:00.000","power":150,"cadence":28,"speed":12.5,
        "distance":0.5}],"deviceType":"rower","distance":0.5,"intervals":[{"endType":"time","endValue":60,
        "targetType":"power","targetValue":180.0}],"currentIntervalIndex":1,"currentExercise":2,"currentRound":1,
        "playbackTime":95,"workoutVideo":{"videoId":"v"},"chapters":[{"id":"c"}],"overlays":[{"type":"trainer"}],
        "difficulty":2,"equipmentDetails":[{"name":"Mat"}],"courseType":{"id":"y"},"relatedRoutineIds":["r2"],
        "exercises":[],"workoutType":"CARDIO"})");
    EXPECT_EQ(Workout::fromJson(stored).toJson().dump(), stored.dump());

    // Only the always-written keys, and the player's position is not invented.
    EXPECT_EQ(workout("").toJson().dump(), R"({"id":"w","name":"Push day","unlisted":null,"workoutType":"SETS_AND_REPS"})");
}

TEST(Workout, ReadFailures)
{
    for (const char *extra : {R"(, "cardioType": "elliptical")", R"(, "startedAt": "2024-01-01T00:00:00Z")",
                              R"(, "exercises": {})", R"(, "exercises": [1])", R"(, "exercises": ["e"])",
                              R"(, "dataPoints": [{"timestamp": "soon"}])", R"(, "intervals": [3])",
                              R"(, "data": [])", R"(, "workoutVideo": "v")", R"(, "assignedUserIds": ["a", 1])",
                              R"(, "currentExercise": "2")", R"(, "unlisted": 0)"}) {
        SCOPED_TRACE(extra);
        EXPECT_THROW(workout(extra), JsonTypeError);
    }
    EXPECT_THROW(Workout::fromJson(Json::parse(R"({"id": "w"})")), JsonTypeError);
    EXPECT_THROW(Workout::fromJson(Json::parse(R"({"name": "n"})")), JsonTypeError);
    EXPECT_THROW(Workout::fromJson(Json::parse(R"({"id": 7, "name": "n"})")), JsonTypeError);
}

TEST(Workout, ReadConversions)
{
    const Workout minimal = workout("");
    EXPECT_EQ(minimal.workoutType, WorkoutType::SETS_AND_REPS);
    EXPECT_EQ(minimal.currentExercise, std::nullopt);
    EXPECT_EQ(minimal.currentRound, std::nullopt);
    EXPECT_FALSE(minimal.exercisesLoaded());
    EXPECT_FALSE(minimal.isSkeleton);

    EXPECT_EQ(workout(R"(, "workoutType": "YOGA")").workoutType, WorkoutType::SETS_AND_REPS);
    EXPECT_EQ(workout(R"(, "workoutType": "CIRCUIT")").workoutType, WorkoutType::CIRCUIT);
    EXPECT_EQ(workout(R"(, "createdAt": 2.9)").createdAt, 2);
    EXPECT_EQ(workout(R"(, "createdAt": "2024-01-01T01:00:00+01:00")").createdAt, 1704067200000);
    EXPECT_EQ(workout(R"(, "createdAt": true)").createdAt, std::nullopt);
    EXPECT_EQ(workout(R"(, "startedAt": 12.7, "currentRound": 1.9)").startedAt, 12);
    EXPECT_EQ(workout(R"(, "assignedUserIds": ["a", "b", "a"])").toJson()["assignedUserIds"].dump(), R"(["a","b"])");
    EXPECT_EQ(workout(R"(, "intervals": [{"durationSeconds": 30, "resistanceLevel": 4}])").intervals->front().targetType,
              IntervalTargetType::resistance);
    EXPECT_FALSE(workout(R"(, "exercises": null)").exercisesLoaded());

    const Workout empty = workout(R"(, "exercises": [])");
    EXPECT_TRUE(empty.exercisesLoaded());
    EXPECT_EQ(empty.toJson()["exercises"].dump(), "[]");
}

TEST(Workout, WritesTheTextsOfTheCurrentLanguage)
{
    test::FakeModelServices services;
    services.language = "de";
    const Workout w = workout(R"(, "nameLocalized": {"de": "Drücktag"}, "subtitle": "plain",
        "descriptionLocalized": {"de": "Beschreibung"}, "descriptionMarkdown": "# md", "descriptionMarkdownLocalized": {"fr": "# fr"})");
    EXPECT_EQ(w.localizedName(), "Drücktag");
    EXPECT_EQ(w.getDescription(), "Beschreibung");
    const Json written = w.toJson();
    EXPECT_EQ(written["name"], "Drücktag");
    EXPECT_EQ(written.dump().find("Push day"), std::string::npos);
    EXPECT_EQ(written["nameLocalized"].dump(), R"({"de":"Drücktag"})");
    EXPECT_EQ(written["subtitle"], "plain");
    EXPECT_EQ(written["description"], "Beschreibung");
    EXPECT_EQ(written["descriptionMarkdown"], "# md");

    services.language = "en";
    EXPECT_EQ(w.toJson()["name"], "Push day");
}

TEST(Workout, ExercisesGetterHandsOutTheStoredList)
{
    Workout loaded = workout(R"(, "exercises": [])");
    EXPECT_EQ(&loaded.exercises(), &*loaded.storedExercises);

    Workout notLoaded = workout("");
    EXPECT_TRUE(notLoaded.exercises().empty());
    EXPECT_FALSE(notLoaded.exercisesLoaded());
}

TEST(Workout, DurationRunsWithTheClockUntilFinished)
{
    test::FakeModelServices services;
    Workout w = workout("");
    EXPECT_EQ(w.durationInMs(), std::nullopt);
    w.startedAt = services.now - 90'000;
    EXPECT_EQ(w.durationInMs(), 90'000);
    services.now += 1000;
    EXPECT_EQ(w.durationInMs(), 91'000);
    w.finishedAt = *w.startedAt + 3'600'000;
    EXPECT_EQ(w.durationInMs(), 3'600'000);
}

TEST(Workout, StartsACardioWorkoutAndRecordsItsSamples)
{
    test::FakeModelServices services;
    services.now = kWorkoutDayNoon;
    services.user = "athlete";
    struct Case {
        CardioType type;
        const char *name;
        const char *label;
    };
    for (const Case &c : {Case{CardioType::rowing, "Rowing 05.03.2025", "Rowing"},
                          Case{CardioType::indoorBike, "Indoor Bike 05.03.2025", "Indoor Bike"},
                          Case{CardioType::running, "Running 05.03.2025", "Running"}}) {
        SCOPED_TRACE(c.name);
        const Workout w = Workout::startCardioWorkout(c.type);
        EXPECT_EQ(w.name, c.name);
        EXPECT_EQ(w.routineName, c.label);
        EXPECT_EQ(w.cardioType, c.type);
        EXPECT_EQ(w.workoutType, WorkoutType::CARDIO);
        EXPECT_EQ(w.creatorUid, "athlete");
        EXPECT_EQ(w.startedAt, std::nullopt);
        EXPECT_EQ(w.currentExercise, 0);
        EXPECT_EQ(w.currentRound, 0);
        EXPECT_TRUE(w.exercisesLoaded());
        EXPECT_TRUE(w.dataPoints && w.dataPoints->empty());
        EXPECT_EQ(w.id.size(), 36u);
        EXPECT_NE(w.id, w.routineId);
    }

    Workout w = Workout::startCardioWorkout(CardioType::indoorBike);
    EXPECT_EQ(w.maxCadence(), 0);
    EXPECT_EQ(w.totalDistance(), 0.0);
    FtmsWorkoutDataPoint sample;
    for (const auto &[cadence, speed, atMs] : {std::tuple{80, 10.0, 0}, std::tuple{95, 20.0, 1000}, std::tuple{90, 30.0, 2000}}) {
        services.now = kWorkoutDayNoon + atMs;
        sample.cadence = cadence;
        sample.speed = speed;
        sample.power = cadence * 2;
        w.addFtmsDataPoint(sample);
    }
    EXPECT_EQ(w.startedAt, kWorkoutDayNoon);
    ASSERT_EQ(w.dataPoints->size(), 3u);
    EXPECT_EQ(w.maxCadence(), 95);
    EXPECT_EQ(w.maxPower(), 190);
    EXPECT_DOUBLE_EQ(w.maxSpeed(), 30.0);
    EXPECT_DOUBLE_EQ(w.averageCadence(), 265.0 / 3.0);
    EXPECT_DOUBLE_EQ(w.averagePower(), 530.0 / 3.0);
    EXPECT_DOUBLE_EQ(w.averageSpeed(), 20.0);
    // 20 km/h over the second second, 30 km/h over the third.
    EXPECT_NEAR(w.totalDistance(), 50.0 / 3600.0, 1e-12);
    EXPECT_NEAR(*w.distance, w.totalDistance(), 1e-12);

    // A stored workout with samples gets the same statistics after a round trip.
    const Workout reread = Workout::fromJson(w.toJson());
    EXPECT_EQ(reread.maxCadence(), 95);
    EXPECT_NEAR(reread.totalDistance(), w.totalDistance(), 1e-12);
}

namespace {

// An unfinished workout as the device stores it: the player's position, and a log of every kind with sets
// in several states, groups nested.
const char *const kUnfinishedWorkout = R"({
  "id": "w1", "name": "Push day - 05.03.2025", "unlisted": null, "routineId": "r1", "routineName": "Push day",
  "startedForProgramPhaseIndex": 0, "startedForRoutineDayIndex": 2, "startedAt": 1741176000000,
  "currentExercise": 4, "currentRound": 1, "workoutType": "SETS_AND_REPS", "exercises": [
  {"type": "BASE_EXERCISE", "id": "e1", "name": "Bench press", "isBilateral": false, "isWeighted": true,
   "behavior": {"goal": 8, "repRangeMetric": "Reps", "intensityMetric": "RIR"}, "entryId": "en1",
   "workoutThreadId": "w1", "routineId": "r1", "selectedProgressionId": "l1",
   "progressions": [{"id": "l1", "name": "Barbell"}], "currentSet": 2, "sets": [
     {"id": "s1", "reps": 8, "weight": 60.5, "weightUnit": "kg", "intensityValue": "1-2", "intensityMetric": "RIR",
      "timestamp": 1741176100000, "progressionId": "l1", "isAutoFilled": false, "rest": 90,
      "attachment": {"id": "f1", "fileType": "video"},
      "classifiedMistakes": [{"id": "m1", "title": "Flared elbows", "severity": 3}]},
     {"id": "s2", "reps": 7, "weight": 60.5, "resistanceBand": "medium", "timestamp": 1741176200000, "note": "hard"},
     {"id": "s3", "weight": 62.5, "isRecommendedWeight": true, "isAutoFilled": true}]},
  {"type": "BASE_EXERCISE", "id": "e2", "name": "Lunge", "isBilateral": true, "currentSet": 1, "sets": [
     {"id": "l", "isLeft": true, "reps": 10, "timestamp": 1741176300000}, {"id": "r", "isRight": true}]},
  {"type": "TIME_CHALLENGE_TYPE", "id": "e3", "name": "Plank", "challengeTime": 90, "sets": []},
  {"type": "REP_CHALLENGE_TYPE", "id": "e4", "name": "Burpees", "challengeGoal": 100, "sets": [{"id": "b1", "reps": 40}]},
  {"type": "EMOM_TYPE", "id": "e5", "name": "Swings", "sets": [{"id": "k1", "reps": 15}, {"id": "k2"}]},
  {"type": "SUPERSET_EXERCISE", "id": "g1", "name": "Arms", "sets": 3, "currentPlayerIndex": 1, "isWarmup": false,
   "exercises": [
     {"type": "BASE_EXERCISE", "id": "g1a", "name": "Curl", "sets": [{"id": "c1", "reps": 12}]},
     {"type": "EMOM_TYPE", "id": "g1b", "name": "Dips", "sets": [{"id": "d1"}]},
     {"type": "ALTERNATIVES_EXERCISE", "id": "g1c", "name": "Press or push-up", "selectedExercise": 1, "exercises": [
        {"type": "BASE_EXERCISE", "id": "g1c0", "name": "Press", "sets": []},
        {"type": "BASE_EXERCISE", "id": "g1c1", "name": "Push-up", "sets": [{"id": "p1"}]}]}]},
  {"type": "ALTERNATIVES_EXERCISE", "id": "g2", "name": "Finisher", "exercises": [
     {"type": "SUPERSET_EXERCISE", "id": "g2s", "name": "Core", "sets": 2, "currentPlayerIndex": 0, "exercises": [
        {"type": "BASE_EXERCISE", "id": "g2s0", "name": "Crunch", "thumbnailUrl": "crunch.jpg", "sets": [{"id": "x1"}]},
        {"type": "REP_CHALLENGE_TYPE", "id": "g2s1", "name": "Sit-ups", "challengeGoal": 50, "sets": []}]},
     {"type": "BASE_EXERCISE", "id": "g2b", "name": "Row", "sets": [{"id": "y1"}]}]}
]})";

// Every key and value of expected stands in actual (lists element by element; numbers by value).
void expectContains(const Json &expected, const Json &actual, const std::string &path = "")
{
    if (expected.is_object() && actual.is_object()) {
        for (const auto &[key, value] : expected.items()) {
            if (!actual.contains(key))
                ADD_FAILURE() << path << "/" << key << " was dropped";
            else
                expectContains(value, actual[key], path + "/" + key);
        }
    } else if (expected.is_array() && actual.is_array() && expected.size() == actual.size()) {
        for (size_t i = 0; i < expected.size(); ++i)
            expectContains(expected[i], actual[i], path + "/" + std::to_string(i));
    } else {
        EXPECT_EQ(expected, actual) << path;
    }
}

} // namespace

TEST(Workout, UnfinishedWorkoutOfEveryLogKindReadsWritesAndReadsBackEqual)
{
    test::FakeModelServices services;
    const Json stored = Json::parse(kUnfinishedWorkout);
    Workout w = Workout::fromJson(stored);
    const Json written = w.toJson();
    expectContains(stored, written);
    const Workout reread = Workout::fromJson(written);
    EXPECT_EQ(reread.toJson(), written);
    EXPECT_TRUE(services.severes.empty()) << ::testing::PrintToString(services.severes);

    const auto &list = reread.storedExercises.value();
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(typeid(*list[0]), typeid(BaseExerciseWorkout));
    EXPECT_EQ(list[2].as<TimeChallengeExerciseWorkout>()->getChallengeTime(), 90);
    EXPECT_EQ(list[3].as<RepChallengeExerciseWorkout>()->getChallengeGoal(), 100);
    EXPECT_EQ(typeid(*list[4]), typeid(EmomExerciseWorkout));
    const auto *superset = list[5].as<SupersetExerciseWorkout>();
    ASSERT_TRUE(superset);
    EXPECT_EQ(typeid(*superset->exercises[1]), typeid(EmomExerciseWorkout));
    EXPECT_EQ(superset->exercises[2].as<AlternativesExerciseWorkout>()->selectedExercise, 1);
    const auto *alternatives = list[6].as<AlternativesExerciseWorkout>();
    ASSERT_TRUE(alternatives);
    EXPECT_EQ(typeid(*alternatives->exercises[0]->children()[1]), typeid(RepChallengeExerciseWorkout));
    EXPECT_EQ(reread.currentExercise, 4);
    EXPECT_EQ(reread.currentRound, 1);
}

TEST(Workout, CurrentBaseExercisesFollowGroupsAndSelections)
{
    test::FakeModelServices services;
    Workout w = Workout::fromJson(Json::parse(kUnfinishedWorkout));
    // The superset's members in order, the selected member of each alternatives group (none selected is the
    // first), a selected superset flattened.
    EXPECT_EQ(idsOf(w.getCurrentBaseExercises()),
              (std::vector<std::string>{"e1", "e2", "e3", "e4", "e5", "g1a", "g1b", "g1c1", "g2s0", "g2s1"}));
    EXPECT_EQ(&w.getCurrentBaseExercises().front()->sets, &w.exercises().front().as<BaseExerciseWorkout>()->sets);

    w.exercises()[6].as<AlternativesExerciseWorkout>()->selectedExercise = 1;
    EXPECT_EQ(idsOf(w.getCurrentBaseExercises()).back(), "g2b");
    EXPECT_TRUE(workout("").getCurrentBaseExercises().empty());
}

TEST(Workout, ProgressCountsCompletedSetsOfTheExercisesThatAreNotWarmUps)
{
    test::FakeModelServices services;
    Workout w = Workout::fromJson(Json::parse(kUnfinishedWorkout));
    // Completed: s1, s2 (s3 is auto-filled), l, b1, k1, c1 = 6 of the 12 sets of the current exercises; the
    // unselected member's sets do not count.
    EXPECT_DOUBLE_EQ(w.progress(), 6.0 / 12.0);

    struct Case {
        const char *exercises;
        double progress;
    };
    const Case cases[] = {
        {R"([{"type": "BASE_EXERCISE", "id": "a", "name": "A", "sets": [{"reps": 1}, {"reps": 1}, {"reps": 1}, {}]},
             {"type": "BASE_EXERCISE", "id": "b", "name": "B", "sets": [{"timestamp": 5}, {"reps": 0}]}])", 4.0 / 6.0},
        {R"([{"type": "BASE_EXERCISE", "id": "a", "name": "A", "isWarmup": true, "sets": [{"reps": 1}]}])", 0.0},
        {R"([{"type": "SUPERSET_EXERCISE", "id": "s", "name": "S", "isWarmup": true, "currentPlayerIndex": 0, "exercises": [
              {"type": "BASE_EXERCISE", "id": "a", "name": "A", "sets": [{"reps": 1}]}]},
             {"type": "BASE_EXERCISE", "id": "b", "name": "B", "sets": [{"reps": 1}, {}]}])", 0.5},
        {R"([{"type": "BASE_EXERCISE", "id": "a", "name": "A", "sets": []}])", 0.0},
        {"[]", 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.exercises);
        EXPECT_DOUBLE_EQ(workout(std::string(R"(, "exercises": )") + c.exercises).progress(), c.progress);
    }
    EXPECT_EQ(workout("").progress(), 0.0);

    // Counting a completed set confirms its recommended weight.
    Workout marked = workout(R"(, "exercises": [{"type": "BASE_EXERCISE", "id": "a", "name": "A",
        "sets": [{"reps": 5, "weight": 20, "isRecommendedWeight": true}]}])");
    marked.progress();
    EXPECT_EQ(marked.getCurrentBaseExercises()[0]->sets[0].isRecommendedWeight, false);
}

TEST(Workout, ThumbnailFallsBackToTheFirstCurrentExerciseThatHasOne)
{
    test::FakeModelServices services;
    const std::string exercises = R"(, "exercises": [{"type": "SUPERSET_EXERCISE", "id": "s", "name": "S", "currentPlayerIndex": 0, "exercises": [
        {"type": "BASE_EXERCISE", "id": "a", "name": "A", "sets": []},
        {"type": "BASE_EXERCISE", "id": "b", "name": "B", "thumbnailUrl": "b.jpg", "sets": []}]}])";
    EXPECT_EQ(workout(exercises).thumbnail(), "b.jpg");
    EXPECT_EQ(workout(R"(, "mediaUrl": "m.mp4")" + exercises).thumbnail(), "m.mp4");
    EXPECT_EQ(workout(R"(, "mediaUrl": "m.mp4", "thumbnailUrl": "t.jpg")").thumbnail(), "t.jpg");
    EXPECT_EQ(workout("").thumbnail(), std::nullopt);
}

TEST(Workout, SkeletonIsAPlaceholderOfSixExercises)
{
    test::FakeModelServices services;
    Workout w = Workout::skeleton();
    EXPECT_TRUE(w.isSkeleton);
    EXPECT_EQ(w.id, "skeleton");
    EXPECT_EQ(w.localizedName(), "Skeleton Workout Name");
    EXPECT_EQ(w.availability, "public");
    EXPECT_EQ(w.startedAt, services.now);
    EXPECT_EQ(w.durationInMs(), 0);
    EXPECT_EQ(w.workoutType, WorkoutType::SETS_AND_REPS);
    ASSERT_EQ(w.getCurrentBaseExercises().size(), 6u);
    EXPECT_TRUE(w.getCurrentBaseExercises()[5]->isSkeleton);
    EXPECT_FALSE(Workout::fromJson(w.toJson()).isSkeleton);
}
