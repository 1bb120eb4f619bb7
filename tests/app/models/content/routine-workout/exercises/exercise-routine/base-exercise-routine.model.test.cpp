#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/emom-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/rep-challenge-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/time-challenge-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"

#include "support/fake-model-services.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

BaseExerciseRoutine exercise(const std::string &extra)
{
    return BaseExerciseRoutine::fromJson(Json::parse(R"({"id": "e", "name": "Push-up")" + extra + "}"));
}

} // namespace

TEST(BaseExerciseRoutine, ConstructorReaderAndMigrations)
{
    test::FakeModelServices services;
    services.organization = "o1";
    test::FakeModelServices::setCoachingPlatform(true);
    const BaseExerciseRoutine made;
    EXPECT_EQ(made.id.size(), 36u);
    EXPECT_NE(made.exerciseStatusId, made.id);
    EXPECT_EQ(made.createdAt, services.now);
    EXPECT_EQ(made.organizationId, "o1");
    EXPECT_EQ(made.isWeighted, false);
    EXPECT_EQ(made.isProgression, false);
    EXPECT_EQ(made.behavior->toJson().dump(), R"({"repRangeMetric":"Reps","intensityMetric":"RIR"})");
    test::FakeModelServices::setCoachingPlatform(false);
    EXPECT_FALSE(BaseExerciseRoutine().organizationId);

    const auto minimal = exercise("");
    EXPECT_FALSE(minimal.createdAt);
    EXPECT_FALSE(minimal.exerciseStatusId);
    EXPECT_FALSE(minimal.isProgression);
    EXPECT_EQ(minimal.toJson().dump(),
              R"({"id":"e","name":"Push-up","behavior":{"repRangeMetric":"Reps","intensityMetric":"RIR"}})");

    const auto legacy = exercise(R"(, "repGoal": 10, "secondsGoal": 30, "repRange": "8-12", "labels": [{"label": "a", "value": "b"}])");
    EXPECT_EQ(legacy.behavior->toJson().dump(),
              R"({"repRange":"8-12","repRangeMetric":"Reps","intensityMetric":"RIR","labels":[{"label":"a","value":"b"}],"goal":10})");
    EXPECT_TRUE(legacy.toJson().contains("repGoal"));
    EXPECT_EQ(exercise(R"(, "secondsGoal": 30)").behavior->goal, 30);
    EXPECT_EQ(exercise(R"(, "repGoal": 10, "behavior": {"goal": 5})").behavior->goal, 5);

    // The challenge and EMOM kinds run neither migration.
    const Json legacyEmom = Json::parse(R"({"id": "e", "name": "n", "repGoal": 10, "previewUrl": "https://h/v.mp4"})");
    EXPECT_FALSE(EmomExerciseRoutine::fromJson(legacyEmom).behavior);
    EXPECT_FALSE(EmomExerciseRoutine::fromJson(legacyEmom).attachment);
    EXPECT_TRUE(BaseExerciseRoutine::fromJson(legacyEmom).attachment);
}

TEST(BaseExerciseRoutine, CommonKeysConvert)
{
    const auto e = exercise(R"(, "createdAt": {"_seconds": 7}, "exerciseWeight": 12.9, "note": "own",
                              "noteLocalized": {"en": "localised"}, "exerciseTransformations": [5])");
    EXPECT_EQ(e.createdAt, 7000);
    EXPECT_EQ(e.exerciseWeight, 12);
    EXPECT_EQ(e.toJson()["exerciseWeight"], 12);
    EXPECT_EQ(e.toJson()["note"], "own");
    EXPECT_EQ(e.toJson()["exerciseTransformations"], Json::array());
    EXPECT_FALSE(exercise(R"(, "createdAt": 1.5)").createdAt);
    EXPECT_FALSE(e.prerequisiteFulfilled);
}

TEST(BaseExerciseRoutine, PresetAndExerciseShareOneIdentity)
{
    test::FakeModelServices services;
    services.user = "coach";
    services.coach = true;
    services.organization = "o1";
    auto e = exercise(R"(, "organizationId": "o1", "createdBy": "someone", "availability": "private",
                         "exerciseStatusId": "s", "createdAt": 5, "presetId": "p")");
    ExercisePreset &asPreset = e;
    Exercise &asExercise = e;
    asExercise.id = "changed";
    EXPECT_EQ(asPreset.id, "changed");
    EXPECT_EQ(asPreset.exerciseStatusId, "s");
    EXPECT_EQ(asPreset.createdAt, 5);
    // The access rules read the organisation that the exercise keys carry.
    EXPECT_TRUE(asPreset.hasAccess());
    asExercise.organizationId = "o2";
    EXPECT_FALSE(asPreset.hasAccess());

    // Each shared key is written once, where the exercise's common keys stand.
    const Json written = e.toJson();
    std::vector<std::string> keys;
    for (const auto &item : written.items())
        keys.push_back(item.key());
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 6),
              (std::vector<std::string>{"id", "name", "exerciseStatusId", "createdAt", "organizationId", "presetId"}));

    // Assignment reaches the shared keys on both paths; a move must still leave them whole.
    BaseExerciseRoutine moved;
    moved = std::move(e);
    EXPECT_EQ(moved.id, "changed");
    EXPECT_EQ(moved.name, "Push-up");
    EXPECT_EQ(moved.organizationId, "o2");
}

TEST(BaseExerciseRoutine, NameSetterKeepsTheLocalisedText)
{
    test::FakeModelServices services;
    services.language = "de";
    auto e = exercise(R"(, "nameLocalized": {"de": "Liegestütz"})");
    e.name = "Changed";
    EXPECT_EQ(e.localizedName(), "Liegestütz");
    EXPECT_EQ(e.toJson()["name"], "Liegestütz");
}

TEST(BaseExerciseRoutine, BehaviourAndRestOfASet)
{
    test::FakeModelServices services;
    services.texts = {{"routine.restAsNeeded", "Rest as needed"}, {"workout.setInput.rest", "Rest"}};
    struct Case {
        const char *name;
        const char *extra;
        std::optional<int64_t> setIndex;
        std::optional<int64_t> rest;
    };
    const Case cases[] = {
        {"behaviour rest", R"(, "behavior": {"rest": 90})", 0, 90},
        {"set-specific rest", R"(, "behavior": {"rest": 90, "setSpecifics": [{}, {"rest": 60}]})", 1, 60},
        {"entry without override", R"(, "behavior": {"rest": 90, "setSpecifics": [{"repRangeMetric": "Sec."}]})", 0, 90},
        {"no index takes the first entry", R"(, "behavior": {"setSpecifics": [{"rest": 120}]})", std::nullopt, 120},
        {"timings", R"(, "behavior": {}, "exerciseTimings": {"rest": 75})", 0, 75},
        {"level timings first", R"(, "exerciseTimings": {"rest": 75}, "selectedProgressionId": "l",
            "progressions": [{"id": "l", "name": "L", "exerciseTimings": {"rest": 30}}])", 0, 30},
        {"level behaviour wins", R"(, "behavior": {"rest": 90}, "selectedProgressionId": "l",
            "progressions": [{"id": "l", "name": "L", "behavior": {"rest": 45}}])", 0, 45},
        {"nothing", R"(, "behavior": {})", 0, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto e = exercise(c.extra);
        EXPECT_EQ(e.getRest(c.setIndex), c.rest);
    }

    auto specifics = exercise(R"(, "behavior": {"goal": 8, "setSpecifics": [{}, {"rest": 90}]})");
    EXPECT_EQ(specifics.getBehavior(0).goal, 8);
    EXPECT_EQ(specifics.getBehavior(1).toJson().dump(), R"({"rest":90})");
    EXPECT_EQ(specifics.getBehavior(2).goal, 8);
    EXPECT_EQ(EmomExerciseRoutine::fromJson(Json::parse(R"({"id": "e", "name": "n"})")).getBehavior().repRangeMetric, "Reps");

    struct RestText {
        std::optional<int64_t> rest;
        bool getReady;
        const char *text;
    };
    for (const RestText &r : {RestText{-1, true, "Rest as needed"}, RestText{0, false, "No rest"},
                              RestText{0, true, "00:10 Rest"}, RestText{std::nullopt, true, "00:10 Rest"},
                              RestText{90, true, "01:30 Rest"}}) {
        SCOPED_TRACE(r.text);
        services.getReady = r.getReady;
        auto e = exercise("");
        e.behavior->rest = r.rest;
        EXPECT_EQ(e.getRestString(0), r.text);
    }
}

TEST(BaseExerciseRoutine, SelectedLevelIsFilledFromTheExercise)
{
    auto e = exercise(R"(, "isStatic": true, "behavior": {"goal": 8}, "muscleGroups": ["chest"], "selectedProgressionId": "l",
                       "progressions": [{"id": "l", "name": "Level", "note": "level note", "presetId": "lp"}])");
    ExercisePreset &preset = e.getPreset();
    EXPECT_EQ(&preset, e.getSelectedProgression());
    EXPECT_EQ(preset.isStatic, true);
    EXPECT_EQ(preset.behavior->goal, 8);
    const Json level = e.toJson()["progressions"][0];
    EXPECT_EQ(level["isStatic"], true);
    EXPECT_EQ(level["muscleGroups"], Json::array({"chest"}));
    EXPECT_EQ(e.getNote(), "level note");
    EXPECT_EQ(e.getPresetId(), "lp");
    EXPECT_FALSE(e.isWeightedExercise());
}

TEST(BaseExerciseRoutine, ProgressionLookups)
{
    test::FakeModelServices services;
    const std::string levels = R"(, "isStatic": true, "progressions": [{"id": "A", "name": "a"}, {"id": "B", "name": "b"},
                                 {"id": "C", "name": "c"}])";
    struct Case {
        std::optional<std::string> selected;
        const char *prev;
        const char *next;
        bool hasPrev, hasNext;
    };
    for (const Case &c : {Case{"C", "B", nullptr, true, false}, Case{"A", nullptr, "B", false, true},
                          Case{std::nullopt, nullptr, nullptr, false, true}, Case{"Z", nullptr, nullptr, false, true}}) {
        SCOPED_TRACE(c.selected.value_or("none"));
        auto e = exercise(levels);
        e.selectedProgressionId = c.selected;
        EXPECT_EQ(e.prevProgression() ? std::optional(e.prevProgression()->id) : std::nullopt,
                  c.prev ? std::optional<std::string>(c.prev) : std::nullopt);
        EXPECT_EQ(e.nextProgression() ? std::optional(e.nextProgression()->id) : std::nullopt,
                  c.next ? std::optional<std::string>(c.next) : std::nullopt);
        EXPECT_EQ(e.hasPrevProgression(), c.hasPrev);
        EXPECT_EQ(e.hasNextProgression(), c.hasNext);
    }

    auto e = exercise(levels);
    e.selectProgression("Z");
    EXPECT_FALSE(e.selectedProgressionId);
    e.selectProgression("B");
    EXPECT_EQ(e.selectedProgressionId, "B");
    EXPECT_EQ(e.getSelectedProgression()->isStatic, true); // filled by the lookup
    EXPECT_EQ(e.toJson()["progressions"][1]["isStatic"], true);

    auto empty = exercise(R"(, "selectedProgressionId": "A", "progressions": [])");
    EXPECT_FALSE(empty.getSelectedProgression());
    EXPECT_FALSE(empty.hasNextProgression());
    EXPECT_FALSE(empty.hasPrevProgression());
}

TEST(BaseExerciseRoutine, DurationEstimate)
{
    struct Case {
        const char *extra;
        int64_t perSet;
        int64_t total;
    };
    const Case cases[] = {
        {R"(, "behavior": {})", 45, 0},
        {R"(, "behavior": {}, "sets": 3)", 45, 135},
        {R"(, "behavior": {}, "isBilateral": true, "sets": 1)", 100, 100},
        {R"(, "behavior": {}, "isBilateral": true, "exerciseTimings": {"rest": 60}, "sets": 3)", 160, 480},
        {R"(, "behavior": {"goal": 30, "useSecondsGoal": true, "exerciseingDuration": 50}, "sets": 2)", 30, 60},
        {R"(, "behavior": {"exerciseingDuration": 50}, "exerciseDuration": 20, "sets": 2)", 50, 100},
        {R"(, "behavior": {}, "exerciseDuration": 20, "exerciseTimings": {"rest": -1}, "sets": 2)", 19, 38},
        // The rest the player gives after a set: the behaviour's, else its first set's, else the timings'.
        {R"(, "behavior": {"rest": 90}, "exerciseTimings": {"rest": 30}, "sets": 2)", 135, 270},
        {R"(, "behavior": {"setSpecifics": [{"rest": 120}, {"rest": 150}]}, "sets": 2)", 165, 330},
        {R"(, "behavior": {"rest": -1}, "exerciseTimings": {"rest": 30}, "sets": 1)", 75, 75},
        {R"(, "behavior": {"rest": 0}, "sets": 1)", 45, 45},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.extra);
        auto e = exercise(c.extra);
        EXPECT_EQ(e.exercisingDuration(), c.perSet);
        EXPECT_EQ(e.getExerciseDuration(), c.total);
    }
    // The estimate reads a selected level's behaviour, or the exercise's in its place, and leaves the level as
    // it was.
    auto levelled = exercise(R"(, "behavior": {"exerciseingDuration": 50}, "selectedProgressionId": "l",
                                "progressions": [{"id": "l", "name": "L"}], "sets": 1)");
    EXPECT_EQ(levelled.getExerciseDuration(), 50);
    EXPECT_FALSE(levelled.progressions->front()->behavior);
    const auto challenge = TimeChallengeExerciseRoutine::fromJson(
        Json::parse(R"({"id": "e", "name": "n", "sets": 4, "challengeTime": 45.9})"));
    EXPECT_FALSE(challenge.sets);
    EXPECT_EQ(challenge.getExerciseDuration(), 0);
    EXPECT_EQ(challenge.challengeTime, 45);
    EXPECT_FALSE(challenge.toJson().contains("sets"));
    EXPECT_EQ(challenge.toJson().items().begin().key(), "id");
    EXPECT_EQ((--challenge.toJson().end()).key(), "challengeTime");
}

TEST(BaseExerciseRoutine, TavikCompatibility)
{
    struct Case {
        const char *equipment;
        bool compatible;
    };
    for (const Case &c : {Case{R"(["Leg Press", "Lat Pulldown"])", true}, Case{R"(["Leg Press", "Dumbbells"])", false},
                          Case{"[]", false}, Case{"null", false}, Case{R"(["leg press"])", false},
                          Case{R"(["Top Cable"])", true}}) {
        SCOPED_TRACE(c.equipment);
        EXPECT_EQ(exercise(std::string(R"(, "equipment": )") + c.equipment).isTavikCompatible(), c.compatible);
    }
}

TEST(BaseExerciseRoutine, TemplatesGivePlainCopies)
{
    test::FakeModelServices services;
    const auto challenge = TimeChallengeExerciseRoutine::fromJson(
        Json::parse(R"({"id": "t", "name": "Plank", "challengeTime": 60})"));
    const auto copy = BaseExerciseRoutine::fromExerciseTemplate(challenge);
    EXPECT_NE(copy.id, "t");
    EXPECT_EQ(copy.exerciseTemplateId, "t");
    EXPECT_FALSE(copy.toJson().contains("challengeTime"));
}

TEST(SupersetExerciseRoutine, FillsMemberSetsAndAnswersForTheGroup)
{
    test::FakeModelServices services;
    const auto superset = SupersetExerciseRoutine::fromJson(Json::parse(R"({"id": "s", "name": "S", "sets": 3, "exercises": [
        {"type": "BASE_EXERCISE", "id": "a", "name": "A", "behavior": {}},
        {"type": "BASE_EXERCISE", "id": "b", "name": "B", "sets": 5, "behavior": {}},
        {"type": "TIME_CHALLENGE_TYPE", "id": "c", "name": "C", "sets": 5, "challengeTime": 30},
        {"type": "ALTERNATIVES_EXERCISE", "id": "g", "name": "G", "exercises": [{"id": "d", "name": "D"}]}]})"));
    EXPECT_EQ(superset.exercises[0]->sets, 3);
    EXPECT_EQ(superset.exercises[1]->sets, 5);
    EXPECT_EQ(superset.exercises[2]->sets, 3);
    EXPECT_FALSE(superset.exercises[3]->sets);
    EXPECT_FALSE(superset.exercises[3].as<AlternativesExerciseRoutine>()->exercises[0]->sets);
    EXPECT_FALSE(superset.createdBy); // the constructor's creator is not kept by a read
    EXPECT_THROW(superset.getBaseExercises(), std::invalid_argument);
    EXPECT_THROW(SupersetExerciseRoutine::fromExerciseTemplate(superset), std::invalid_argument);

    const auto durations = SupersetExerciseRoutine::fromJson(Json::parse(R"({"id": "s", "name": "S", "exercises": [
        {"id": "a", "name": "A", "sets": 1, "exerciseDuration": 15, "exerciseTimings": {"rest": 0}},
        {"id": "b", "name": "B", "sets": 2, "exerciseDuration": 45},
        {"type": "EMOM_TYPE", "id": "c", "name": "C", "sets": 1, "exerciseDuration": 30}]})"));
    EXPECT_EQ(durations.getExerciseDuration(), 15 + 90 + 30);
    EXPECT_EQ(const_cast<SupersetExerciseRoutine &>(durations).getBaseExercise().id, "a");

    const auto copy1 = SupersetExerciseRoutine::fromExerciseTemplate(durations);
    const auto copy2 = SupersetExerciseRoutine::fromExerciseTemplate(durations);
    EXPECT_NE(copy1.id, copy2.id);
    EXPECT_EQ(copy1.exerciseTemplateId, "s");
    EXPECT_FALSE(copy1.exercises[2].as<EmomExerciseRoutine>()); // the EMOM member becomes a plain exercise
    EXPECT_EQ(copy1.exercises[2]->exerciseTemplateId, "c");

    SupersetExerciseRoutine empty;
    EXPECT_EQ(empty.createdBy, std::nullopt);
    EXPECT_THROW(empty.getExerciseDuration(), std::out_of_range);
    EXPECT_THROW(empty.getBaseExercise(), std::out_of_range);
}

TEST(AlternativesExerciseRoutine, FollowsTheSelection)
{
    auto group = AlternativesExerciseRoutine::fromJson(Json::parse(R"({"id": "g", "name": "G", "exercises": [
        {"id": "a", "name": "A", "sets": 1}, {"id": "b", "name": "B", "sets": 2}]})"));
    EXPECT_EQ(group.getSelectedExercise().id, "a");
    group.selectedExercise = 1;
    EXPECT_EQ(group.getBaseExercise().id, "b");
    EXPECT_EQ(group.getExerciseDuration(), 2 * (45));
    group.selectedExercise = 2;
    EXPECT_THROW(group.getSelectedExercise(), std::out_of_range);
    const auto copy = AlternativesExerciseRoutine::fromExerciseTemplate(group);
    EXPECT_NE(copy.id, "g");
    EXPECT_EQ(copy.exerciseTemplateId, "g");
    EXPECT_EQ(copy.exercises[1]->id, "b");
}
