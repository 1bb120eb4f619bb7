#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"

#include "support/fake-model-services.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

BaseExerciseWorkout logged(const std::string &extra)
{
    return BaseExerciseWorkout::fromJson(Json::parse(R"({"id": "e", "name": "Push-up", "sets": [])" + extra + "}"));
}

// Sets from a compact list: each entry is the set's own JSON.
BaseExerciseWorkout withSets(const std::string &setList, const std::string &extra = "")
{
    return BaseExerciseWorkout::fromJson(
        Json::parse(R"({"id": "e", "name": "Push-up", "sets": )" + setList + extra + "}"));
}

} // namespace

TEST(BaseExerciseWorkout, ConstructorGivesABlankLog)
{
    test::FakeModelServices services;
    services.organization = "o1";
    test::FakeModelServices::setCoachingPlatform(true);
    BaseExerciseWorkout made;
    test::FakeModelServices::setCoachingPlatform(false);
    EXPECT_EQ(made.id.size(), 36u);
    ASSERT_TRUE(made.entryId && made.exerciseStatusId);
    EXPECT_NE(*made.entryId, made.id);
    EXPECT_NE(*made.exerciseStatusId, *made.entryId);
    EXPECT_EQ(made.createdAt, services.now);
    EXPECT_FALSE(made.organizationId); // unlike the plan form, a log is not put in the organisation
    EXPECT_EQ(made.isBilateral, false);
    EXPECT_FALSE(made.isActive);
    EXPECT_EQ(made.isProgression, false);
    EXPECT_FALSE(made.isSkeleton);
    EXPECT_EQ(made.getCurrentSet(), nullptr);
    const Json written = made.toJson();
    EXPECT_EQ(written["sets"], Json::array());
    EXPECT_EQ(written["currentSet"], 0);
    EXPECT_EQ(written["behavior"].dump(), R"({"repRangeMetric":"Reps","intensityMetric":"RIR"})");

    const auto placeholder = BaseExerciseWorkout::skeleton();
    EXPECT_EQ(placeholder.id, "skeleton");
    EXPECT_EQ(placeholder.exerciseNote, "Skeleton Exercise Note");
    EXPECT_TRUE(placeholder.isSkeleton);
    EXPECT_FALSE(placeholder.behavior);
    EXPECT_FALSE(placeholder.entryId);
}

TEST(BaseExerciseWorkout, ReaderSetsEveryFieldAndRunsTheMigrations)
{
    const auto minimal = logged("");
    EXPECT_FALSE(minimal.entryId);
    EXPECT_FALSE(minimal.createdAt);
    EXPECT_FALSE(minimal.isBilateral);
    EXPECT_FALSE(minimal.isProgression);
    EXPECT_EQ(minimal.currentSet(), 0);
    // The legacy migration gives a log without a behaviour the default one.
    EXPECT_EQ(minimal.behavior->toJson().dump(), R"({"repRangeMetric":"Reps","intensityMetric":"RIR"})");
    EXPECT_EQ(logged(R"(, "repGoal": 10)").behavior->goal, 10);
    EXPECT_TRUE(logged(R"(, "previewUrl": "https://h/v.mp4")").attachment);

    const auto e = logged(R"(, "workoutFinishedAt": 1700000000123.9, "minSets": 2, "maxSets": 4, "phaseIds": ["p"],
                          "isFromAbility": true, "entryId": "en", "hasRecordings": true, "selectedProgressionId": "l1",
                          "alternativeExercises": [{"type": "BASE_EXERCISE_TYPE", "id": "alt", "name": "Alt"}])");
    EXPECT_EQ(e.workoutFinishedAt, 1700000000123);
    ASSERT_TRUE(e.alternativeExercises);
    EXPECT_EQ((*e.alternativeExercises)[0]->id, "alt");
    const Json written = e.toJson();
    EXPECT_EQ(written["workoutFinishedAt"], 1700000000123);
    EXPECT_EQ(written["selectedProgressionId"], "l1");
    for (const char *planKey : {"minSets", "maxSets", "phaseIds", "isFromAbility"})
        EXPECT_FALSE(written.contains(planKey)) << planKey;
    EXPECT_EQ(written["alternativeExercises"][0]["type"], "BASE_EXERCISE");
}

TEST(BaseExerciseWorkout, MalformedObjectsFailToRead)
{
    const char *const cases[] = {
        R"({"id": "e", "name": "n"})",
        R"({"id": "e", "name": "n", "sets": null})",
        R"({"id": "e", "name": "n", "sets": {}})",
        R"({"id": "e", "name": "n", "sets": [5]})",
        R"({"name": "n", "sets": []})",
        R"({"id": "e", "sets": []})",
        R"({"id": "e", "name": "n", "sets": [], "isWarmup": "yes"})",
        R"({"id": "e", "name": "n", "sets": [], "currentSet": "2"})",
        R"({"id": "e", "name": "n", "sets": [], "entryId": 5})",
        R"({"id": "e", "name": "n", "sets": [], "workoutFinishedAt": "2024-01-01"})",
        R"({"id": "e", "name": "n", "sets": [{"reps": "8"}]})",
    };
    for (const char *text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(BaseExerciseWorkout::fromJson(Json::parse(text)), JsonTypeError);
    }
}

TEST(BaseExerciseWorkout, FullLogWritesAndReadsBackEqual)
{
    const Json stored = Json::parse(R"({"id": "e1", "name": "Squat", "nameLocalized": {"en": "Squat"},
        "exerciseStatusId": "st", "createdAt": 1700000000000, "type": "BASE_EXERCISE", "presetId": "p1",
        "isBilateral": true, "isWeighted": true, "exerciseTimings": {"rest": 90, "bilateralRest": 5},
        "behavior": {"goal": 8, "setSpecifics": [{"goal": 5}]}, "selectedProgressionId": "l2",
        "progressions": [{"id": "l1", "name": "Easy"}, {"id": "l2", "name": "Hard"}], "note": "knees out",
        "isWarmup": false, "entryId": "en1", "workoutThreadId": "w1", "workoutName": "Legs",
        "workoutFinishedAt": 1700000100000, "routineId": "r1", "routineName": "Leg day", "exerciseNote": "heavy",
        "sets": [{"id": "s1", "reps": 8, "weight": 100.5, "isLeft": true, "progressionId": "l2"},
                 {"id": "s2", "reps": 8, "weight": 100.5, "isRight": true, "progressionId": "l2"}],
        "currentSet": 1, "hasRecordings": false, "isStandaloneSubmission": true,
        "exerciseTransformations": ["{\"id\":\"t1\"}"]})");
    const auto first = BaseExerciseWorkout::fromJson(stored);
    const Json written = first.toJson();
    EXPECT_EQ(BaseExerciseWorkout::fromJson(written).toJson(), written);
    EXPECT_EQ(written["sets"][1]["progressionId"], "l2");
    EXPECT_EQ(written["currentSet"], 1);
    EXPECT_EQ(written["exerciseNote"], "heavy");
    EXPECT_EQ(written["type"], "BASE_EXERCISE"); // the stored type is written as any shared key
    // The log's own keys come after every shared key.
    EXPECT_EQ(std::prev(written.end()).key(), "exerciseTransformations");
}

TEST(BaseExerciseWorkout, CurrentSetIsClampedWhenReadAndWritten)
{
    struct Case {
        int64_t stored;
        int64_t read;
        const char *currentId;
    };
    const Case cases[] = {{0, 0, "a"}, {2, 2, "c"}, {3, 3, nullptr}, {5, 3, nullptr}, {-2, 0, "a"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        auto e = withSets(R"([{"id": "a"}, {"id": "b"}, {"id": "c"}])", R"(, "currentSet": )" + std::to_string(c.stored));
        EXPECT_EQ(e.currentSet(), c.read);
        const ExerciseSet *current = e.getCurrentSet();
        if (c.currentId) {
            ASSERT_TRUE(current);
            EXPECT_EQ(current->id, c.currentId);
        } else {
            EXPECT_EQ(current, nullptr);
        }
        EXPECT_EQ(e.toJson()["currentSet"], c.read);
    }
    auto e = withSets("[]");
    e.setCurrentSet(-1);
    EXPECT_EQ(e.currentSet(), 0);
    EXPECT_EQ(e.getCurrentSet(), nullptr);
}

TEST(BaseExerciseWorkout, SummariesCountCompletedSetsOfTheSelectedLevel)
{
    auto e = withSets(R"([
        {"id": "a", "reps": 8, "weight": 50, "progressionId": "l1"},
        {"id": "b", "reps": 10, "weight": 60},
        {"id": "c", "reps": 20, "weight": 10, "progressionId": "l2"},
        {"id": "d", "reps": 12, "weight": 70, "isAutoFilled": true, "progressionId": "l1"},
        {"id": "e", "weight": 80, "progressionId": "l1"},
        {"id": "f", "timestamp": 1700000000000, "progressionId": "l1", "isRecommendedWeight": true}])",
                      R"(, "selectedProgressionId": "l1")");
    std::vector<std::string> ids;
    for (const ExerciseSet *set : e.completedSets())
        ids.push_back(*set->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "b", "c", "f"}));
    EXPECT_EQ(e.sets[5].isRecommendedWeight, false); // a completed set is confirmed when asked
    EXPECT_EQ(e.avrgReps(), 9.0);
    EXPECT_EQ(e.avrgWeight(), 55.0);
    EXPECT_DOUBLE_EQ(*e.avrgOneRm(), (63.33 + 80.0) / 2);
    EXPECT_EQ(e.totalVolume(), 1000.0);
    EXPECT_FALSE(e.isCompleted());

    // A weight of 0 is a weight; sets without values give none.
    auto light = withSets(R"([{"reps": 5, "weight": 0}, {"reps": 7, "weight": 30}])");
    EXPECT_EQ(light.avrgWeight(), 15.0);
    auto open = withSets(R"([{"weight": 30}, {"reps": 4, "isAutoFilled": true}])");
    EXPECT_TRUE(open.completedSets().empty());
    EXPECT_FALSE(open.avrgReps() || open.avrgWeight() || open.avrgOneRm() || open.totalVolume());
    EXPECT_FALSE(withSets(R"([{"reps": 5}])").totalVolume());
}

TEST(BaseExerciseWorkout, CompletionIgnoresOpenRightSides)
{
    struct Case {
        const char *sets;
        bool completed;
    };
    const Case cases[] = {
        {"[]", true},
        {R"([{"reps": 8, "isLeft": true}, {"isRight": true}])", true},
        {R"([{"isLeft": true}, {"reps": 8, "isRight": true}])", false},
        {R"([{"reps": 8}, {"reps": 0}])", false},
        {R"([{"reps": 8}, {"timestamp": 1}])", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sets);
        EXPECT_EQ(withSets(c.sets).isCompleted(), c.completed);
    }
}

TEST(BaseExerciseWorkout, SidesShareTheirPlanSet)
{
    struct Case {
        const char *sets;
        std::vector<int64_t> indexes; // of positions 0, 1, ...
        int64_t setCount;
    };
    const Case cases[] = {
        {R"([{"isLeft": true}, {"isRight": true}, {"isLeft": true}, {"isRight": true}])", {0, 0, 1, 1, 1}, 2},
        {R"([{}, {}, {}])", {0, 1, 2, 2}, 3},
        {R"([{"isRight": true}, {}])", {-1, 0}, 1},
        {R"([{"isRight": true, "isLeft": true}, {}])", {-1, 0, 0}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sets);
        const auto e = withSets(c.sets);
        for (size_t p = 0; p < c.indexes.size(); ++p)
            EXPECT_EQ(e.getUnilateralCorrectedSetIndex(static_cast<int64_t>(p)), c.indexes[p]) << "position " << p;
        EXPECT_EQ(e.setCount(), c.setCount);
    }

    auto e = withSets(R"([{"isLeft": true}, {"isRight": true}, {"isLeft": true}, {"isRight": true}])",
                      R"(, "isBilateral": true, "exerciseTimings": {"rest": 90, "bilateralRest": 5},
                         "behavior": {"goal": 8, "setSpecifics": [{"goal": 5}, {"goal": 6, "rest": 120}]})");
    EXPECT_EQ(e.getBehavior(1).goal, 5);
    EXPECT_EQ(e.getBehavior(2).goal, 6);
    EXPECT_EQ(e.getBehavior(3).goal, 6);
    EXPECT_EQ(e.getBehavior().goal, 8);
    // A left side rests for the pause between the sides; a right side for its plan set's rest.
    EXPECT_EQ(e.getRest(0), 5);
    EXPECT_EQ(e.getRest(1), 90);
    EXPECT_EQ(e.getRest(2), 5);
    EXPECT_EQ(e.getRest(3), 120);
}

TEST(BaseExerciseWorkout, DurationCountsEveryLoggedSet)
{
    struct Case {
        const char *extra;
        int64_t perSet;
        int64_t total;
    };
    const Case cases[] = {
        {"", 45, 180},
        {R"(, "isBilateral": true)", 100, 400},
        {R"(, "isBilateral": true, "exerciseTimings": {"rest": 60})", 160, 640},
        {R"(, "behavior": {"goal": 30, "useSecondsGoal": true})", 30, 120},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.extra);
        const auto e = withSets(R"([{"isLeft": true}, {"isRight": true}, {"isLeft": true}, {"isRight": true}])", c.extra);
        EXPECT_EQ(e.exercisingDuration(), c.perSet);
        EXPECT_EQ(e.getExerciseDuration(), c.total);
    }
    EXPECT_EQ(withSets("[]").getExerciseDuration(), 0);
}

namespace {

// Levels: "one" trains a side at a time, "both" both sides at once, "last" both as well.
BaseExerciseWorkout leveled(const char *selected, const std::string &setList, int64_t currentSet)
{
    auto e = withSets(setList, std::string(R"(, "isBilateral": false, "selectedProgressionId": ")") + selected
                          + R"(", "progressions": [{"id": "one", "name": "One side", "isBilateral": true},
                              {"id": "both", "name": "Both sides", "isBilateral": false}, {"id": "last", "name": "Last"}])");
    e.setCurrentSet(currentSet);
    return e;
}

struct SetView {
    std::optional<std::string> id;
    std::optional<std::string> level;
    std::optional<bool> isLeft;
    std::optional<bool> isRight;
    std::optional<double> weight;
    bool operator==(const SetView &) const = default;
};

std::vector<SetView> viewOf(const BaseExerciseWorkout &e)
{
    std::vector<SetView> out;
    for (const ExerciseSet &set : e.sets)
        out.push_back({set.id, set.selectedProgressionId, set.isLeft, set.isRight, set.weight});
    return out;
}

void PrintTo(const SetView &v, std::ostream *os)
{
    *os << v.id.value_or("-") << "/" << v.level.value_or("-") << "/L" << (v.isLeft ? int(*v.isLeft) : -1) << "/R"
        << (v.isRight ? int(*v.isRight) : -1) << "/w" << v.weight.value_or(-1);
}

} // namespace

TEST(BaseExerciseWorkout, AddSetGivesBothSidesOfAPerSideLevel)
{
    test::FakeModelServices services;
    auto perSide = leveled("one", "[]", 0);
    perSide.addSet();
    ASSERT_EQ(perSide.sets.size(), 2u);
    EXPECT_EQ(perSide.sets[0].isLeft, true);
    EXPECT_EQ(perSide.sets[1].isRight, true);
    EXPECT_EQ(perSide.sets[1].selectedProgressionId, "one");
    EXPECT_EQ(perSide.sets[1].intensityMetric, "RIR");
    EXPECT_NE(perSide.sets[0].id, perSide.sets[1].id);
    EXPECT_EQ(perSide.currentSet(), 0);

    auto plain = leveled("both", R"([{"id": "a"}])", 1);
    plain.addSet();
    ASSERT_EQ(plain.sets.size(), 2u);
    EXPECT_EQ(plain.sets[1].isLeft, false);
    EXPECT_EQ(plain.sets[1].selectedProgressionId, "both");
    EXPECT_EQ(plain.currentSet(), 1);
}

TEST(BaseExerciseWorkout, LeavingAPerSideLevelDropsOpenRightSides)
{
    test::FakeModelServices services;
    auto e = leveled("one", R"([
        {"id": "1", "reps": 8, "isLeft": true, "progressionId": "one", "weight": 10},
        {"id": "1", "reps": 8, "isRight": true, "progressionId": "one", "weight": 10},
        {"id": "2", "reps": 7, "isLeft": true, "progressionId": "one", "weight": 10},
        {"id": "2", "isRight": true, "progressionId": "one", "weight": 10},
        {"id": "3", "isLeft": true, "progressionId": "one", "weight": 12, "resistanceBand": "light"},
        {"id": "3", "isRight": true, "progressionId": "one", "weight": 12}])",
                     3);
    e.selectProgression("both");
    EXPECT_EQ(e.selectedProgressionId, "both");
    EXPECT_EQ(viewOf(e), (std::vector<SetView>{{"1", "one", std::nullopt, std::nullopt, 10},
                                               {"1", "one", std::nullopt, true, 10},
                                               {"2", "one", std::nullopt, std::nullopt, 10},
                                               {"3", "both", std::nullopt, std::nullopt, std::nullopt}}));
    EXPECT_FALSE(e.sets[3].resistanceBand);
    EXPECT_EQ(e.currentSet(), 1);
}

TEST(BaseExerciseWorkout, LeavingAPerSideExerciseWithoutALevelDropsItsOpenRightSides)
{
    test::FakeModelServices services;
    // The exercise itself trains a side at a time; its sets carry its selection, which names no level here.
    struct Case {
        const char *selection;
        const char *setLevel;
    };
    for (const Case &c : {Case{"", ""}, Case{R"(, "selectedProgressionId": "gone")", R"(, "progressionId": "gone")"}}) {
        SCOPED_TRACE(c.selection);
        const std::string level = c.setLevel;
        auto e = withSets(R"([{"id": "1", "reps": 8, "isLeft": true)" + level + R"(},
                              {"id": "1", "reps": 8, "isRight": true)" + level + R"(},
                              {"id": "2", "isLeft": true)" + level + R"(},
                              {"id": "2", "isRight": true)" + level + "}]",
                          std::string(R"(, "isBilateral": true, "progressions": [{"id": "both", "name": "Both sides",
                                         "isBilateral": false}])") + c.selection);
        e.setCurrentSet(2);
        e.selectProgression("both");
        EXPECT_EQ(e.selectedProgressionId, "both");
        const std::optional<std::string> before = level.empty() ? std::nullopt : std::optional<std::string>("gone");
        EXPECT_EQ(viewOf(e), (std::vector<SetView>{{"1", before, std::nullopt, std::nullopt, std::nullopt},
                                                   {"1", before, std::nullopt, true, std::nullopt},
                                                   {"2", "both", std::nullopt, std::nullopt, std::nullopt}}));
        EXPECT_EQ(e.currentSet(), 1);
    }
}

TEST(BaseExerciseWorkout, EnteringAPerSideLevelPairsItsSets)
{
    test::FakeModelServices services;
    struct Case {
        int64_t currentSet;
        int64_t after;
    };
    // A set doubled before the current one moves it on by one.
    for (const Case &c : {Case{1, 1}, Case{2, 3}, Case{3, 5}, Case{9, 5}, Case{-4, 0}}) {
        SCOPED_TRACE(c.currentSet);
        auto e = leveled("both", R"([
            {"id": "A", "reps": 8, "progressionId": "both", "weight": 20},
            {"id": "B", "progressionId": "both", "weight": 20},
            {"id": "C", "reps": 5, "isAutoFilled": true, "progressionId": "both"}])",
                         c.currentSet);
        e.selectProgression("one");
        EXPECT_EQ(e.selectedProgressionId, "one");
        EXPECT_EQ(viewOf(e), (std::vector<SetView>{{"A", "both", std::nullopt, std::nullopt, 20},
                                                   {"B", "one", true, false, std::nullopt},
                                                   {"B", "one", false, true, std::nullopt},
                                                   {"C", "one", true, false, std::nullopt},
                                                   {"C", "one", false, true, std::nullopt}}));
        EXPECT_EQ(e.currentSet(), c.after);
    }

    // Between two levels of the same kind nothing is paired or dropped; only open sets move.
    auto same = leveled("both", R"([{"id": "A", "reps": 8, "progressionId": "both"}, {"id": "B", "progressionId": "both"}])", 1);
    same.selectProgression("last");
    EXPECT_EQ(viewOf(same), (std::vector<SetView>{{"A", "both", std::nullopt, std::nullopt, std::nullopt},
                                                  {"B", "last", std::nullopt, std::nullopt, std::nullopt}}));
}

TEST(BaseExerciseWorkout, AnIdThatNamesNoLevelChangesNothing)
{
    test::FakeModelServices services;
    // A stored selection may name a level that the exercise no longer has.
    for (const char *selected : {"one", "both"}) {
        SCOPED_TRACE(selected);
        auto e = leveled(selected, std::string(R"([
            {"id": "1", "reps": 8, "isLeft": true, "progressionId": ")") + selected + R"(", "weight": 10},
            {"id": "1", "isRight": true, "progressionId": ")" + selected + R"(", "weight": 10},
            {"id": "2", "isAutoFilled": true, "reps": 6, "progressionId": ")" + selected + R"(", "weight": 12,
             "resistanceBand": "light"}])",
                         1);
        const Json setsBefore = e.toJson()["sets"];
        e.selectProgression("gone");
        EXPECT_EQ(e.toJson()["sets"], setsBefore);
        EXPECT_EQ(e.selectedProgressionId, selected);
        EXPECT_EQ(e.currentSet(), 1);
    }
}

TEST(BaseExerciseWorkout, StepsThroughTheLevels)
{
    test::FakeModelServices services;
    struct Case {
        const char *selected;
        bool forward;
        const char *after;
    };
    const Case cases[] = {
        {"one", false, "one"}, {"both", false, "one"}, {"both", true, "last"},
        {"last", true, "last"}, {"none", true, "none"}, {"none", false, "none"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.selected) + (c.forward ? " next" : " previous"));
        auto e = leveled(c.selected, "[]", 0);
        c.forward ? e.selectNextProgression() : e.selectPrevProgression();
        EXPECT_EQ(e.selectedProgressionId, c.after);
    }
}
