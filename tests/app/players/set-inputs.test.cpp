#include "player-fixture.h"

#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "players/player-status-source.h"
#include "utils/progressive-overload-assistant.h"

#include <QPromise>

using namespace movara;
using namespace movara::test_support;
using namespace std::chrono_literals;

namespace {

/// Exercise statuses held in a cache, or fetched when the test settles the promise.
class FakeStatuses : public IPlayerStatusSource {
public:
    std::optional<ExerciseStatus> getExerciseStatusForExerciseLocal(const BaseExerciseWorkout &) override
    {
        return cached;
    }
    QFuture<std::optional<ExerciseStatus>> getExerciseStatusForExercise(const BaseExerciseWorkout &,
                                                                      const std::optional<std::string> &uid) override
    {
        fetchedFor.push_back(uid.value_or(""));
        fetch.start();
        return fetch.future();
    }
    std::optional<ExerciseStatus> cached;
    QPromise<std::optional<ExerciseStatus>> fetch;
    std::vector<std::string> fetchedFor;
};

ExerciseSet setOf(std::optional<double> reps, std::optional<std::string> progression = std::nullopt)
{
    ExerciseSet set;
    set.reps = reps;
    set.selectedProgressionId = std::move(progression);
    return set;
}

class SetInputsTest : public PlayerTest {
protected:
    SetInputsTest()
    {
        prefer("PLAY_GET_READY", false);
        // The recommendations would otherwise fill the open sets as the players are made.
        prefer("AUTO_FILL_RECOMMENDATIONS", false);
    }
    BaseExercisePlayer &one(BaseExerciseWorkout exercise)
    {
        makePlayer(workoutOf({std::move(exercise)}));
        return base(0);
    }
    FakeStatuses statuses;
};

TEST_F(SetInputsTest, ABurstOfRepEntriesPersistsOnceASecondAfterTheLast)
{
    BaseExercisePlayer &p = one(exerciseWithSets("Dip", 3));
    ExerciseSet &set = p.baseExercise().sets[0];
    p.setReps(set, 5);
    shots.advance(400ms);
    p.increaseReps(set);
    shots.advance(400ms);
    p.increaseReps(set);
    EXPECT_EQ(set.reps, 7.0);
    EXPECT_TRUE(set.timestamp.has_value());
    shots.advance(999ms);
    EXPECT_EQ(persists, 0);
    EXPECT_TRUE(p.hasPendingPersist());
    shots.advance(1ms);
    EXPECT_EQ(persists, 1);
    shots.advance(5s);
    EXPECT_EQ(persists, 1);

    // A weight entry drops the repetition follow-up still waiting, and the typed weight is persisted a second
    // after it, so that a workout that ends unexpectedly keeps it; a band entry too.
    p.setReps(set, 8);
    p.setWeight(20, 0);
    shots.advance(999ms);
    EXPECT_EQ(persists, 1);
    shots.advance(1ms);
    EXPECT_EQ(persists, 2);
    EXPECT_FALSE(p.hasPendingPersist());
    p.setBandValue(ResistanceBandValue::medium, 1);
    shots.advance(1s);
    EXPECT_EQ(persists, 3);
    shots.advance(5s);
    EXPECT_EQ(persists, 3);
}

TEST_F(SetInputsTest, AFollowUpOutlivesNoPlayer)
{
    BaseExercisePlayer &p = one(exerciseWithSets("Dip", 1));
    p.setReps(p.baseExercise().sets[0], 5);
    player.reset();
    shots.advance(2s);
    EXPECT_EQ(persists, 0);
}

struct StepCase {
    const char *name;
    std::optional<double> reps;
    std::optional<double> recommended;
    bool up;
    double expected;
};

class RepSteps : public SetInputsTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(RepSteps, CountFromWhatTheSetHolds)
{
    const StepCase &c = GetParam();
    BaseExercisePlayer &p = one(exerciseWithSets("Dip", 1));
    ExerciseSet &set = p.baseExercise().sets[0];
    set.reps = c.reps;
    set.recommendedReps = c.recommended;
    if (c.up)
        p.increaseReps(set);
    else
        p.decreaseReps(set);
    EXPECT_EQ(set.reps, c.expected);
}

INSTANTIATE_TEST_SUITE_P(, RepSteps,
                         ::testing::Values(StepCase{"UpFromReps", 4, 9, true, 5},
                                           StepCase{"UpFromRecommendation", std::nullopt, 9, true, 10},
                                           StepCase{"UpFromNothing", std::nullopt, std::nullopt, true, 1},
                                           StepCase{"DownFromReps", 4, 9, false, 3},
                                           StepCase{"DownStaysAtZero", 0, std::nullopt, false, 0},
                                           StepCase{"DownFromRecommendation", std::nullopt, 9, false, 8},
                                           StepCase{"DownFromNothing", std::nullopt, std::nullopt, false, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SetInputsTest, AWeightFillsTheLaterSetsOnlyWithAutoFill)
{
    BaseExercisePlayer &p = one(exerciseWithSets("Row", 4));
    auto &sets = p.baseExercise().sets;
    sets[3].isRecommendedWeight = true;
    p.setWeight(62.5, 1);
    EXPECT_EQ(sets[0].weight, std::nullopt);
    EXPECT_EQ(sets[1].weight, 62.5);
    EXPECT_EQ(sets[1].isRecommendedWeight, false);
    EXPECT_EQ(sets[2].weight, 62.5);
    EXPECT_EQ(sets[3].weight, 62.5);
    EXPECT_EQ(sets[3].isRecommendedWeight, true);

    p.setBandValue(ResistanceBandValue::heavy, 2);
    EXPECT_EQ(sets[1].resistanceBand, std::nullopt);
    EXPECT_EQ(sets[3].resistanceBand, ResistanceBandValue::heavy);
}

TEST_F(SetInputsTest, WithoutAutoFillAWeightStaysOnItsSet)
{
    prefer("AUTO_FILL_WEIGHT", false);
    BaseExercisePlayer &p = one(exerciseWithSets("Row", 3));
    p.setWeight(40, 0);
    p.setBandValue(ResistanceBandValue::light, 0);
    EXPECT_EQ(p.baseExercise().sets[1].weight, std::nullopt);
    EXPECT_EQ(p.baseExercise().sets[1].resistanceBand, std::nullopt);
}

struct FeedbackCase {
    double lastReps;
    int feedback;
};

class WeightFeedback : public SetInputsTest, public ::testing::WithParamInterface<FeedbackCase> {};

TEST_P(WeightFeedback, JudgesTheLastSetAgainstTheRepRange)
{
    BaseExerciseWorkout row = exerciseWithSets("Row", 3);
    row.isWeighted = true;
    row.behavior->minRepRange = 8;
    row.behavior->maxRepRange = 12;
    row.behavior->maxIntensity = 2;
    BaseExercisePlayer &p = one(std::move(row));
    p.baseExercise().sets[0].reps = 20;
    p.baseExercise().sets[1].reps = GetParam().lastReps;
    p.calculateFeedback();
    EXPECT_EQ(p.setFeedback, GetParam().feedback);
}

INSTANTIATE_TEST_SUITE_P(, WeightFeedback,
                         ::testing::Values(FeedbackCase{5, -1}, FeedbackCase{6, 0}, FeedbackCase{12, 0},
                                           FeedbackCase{13, 1}));

TEST_F(SetInputsTest, TheFollowUpWorksOutTheFeedback)
{
    BaseExerciseWorkout row = exerciseWithSets("Row", 2);
    row.isWeighted = true;
    row.behavior->minRepRange = 8;
    row.behavior->maxRepRange = 12;
    BaseExercisePlayer &p = one(std::move(row));
    p.setReps(p.baseExercise().sets[0], 15);
    EXPECT_EQ(p.setFeedback, 0);
    shots.advance(1s);
    EXPECT_EQ(p.setFeedback, 1);
}

TEST_F(SetInputsTest, WithoutRepInputACountGivesWayToTheRecommendation)
{
    prefer("SHOW_REP_INPUT", false);
    BaseExerciseWorkout hold = exerciseWithSets("Plank", 2);
    hold.isStatic = true;
    hold.behavior->rest = 30;
    hold.behavior->enableProgressiveOverload = false;
    hold.sets[0].recommendedReps = 8;
    BaseExercisePlayer &p = one(std::move(hold));
    player->playPause();
    seconds(12);
    player->stop();
    EXPECT_EQ(p.baseExercise().sets[0].reps, 8.0);
    EXPECT_EQ(p.liveCount, -1);
}

TEST_F(SetInputsTest, AnEmptySetTakesLastTimesRepsOfTheSameProgression)
{
    prefer("SHOW_REP_INPUT", false);
    statuses.cached = ExerciseStatus("s", std::nullopt,
                                     std::vector<ExerciseSet>{setOf(6, "easy"), setOf(9, "easy"), setOf(7, "hard")});
    services.statuses = &statuses;
    BaseExerciseWorkout dip = exerciseWithSets("Dip", 3);
    for (auto &set : dip.sets)
        set.selectedProgressionId = "easy";
    Workout workout = workoutOf({std::move(dip)});
    workout.exerciseStatusGroupId = "group";
    makePlayer(std::move(workout));
    BaseExercisePlayer &p = base(0);
    for (int64_t i = 0; i < 3; ++i) {
        p.baseExercise().setCurrentSet(i);
        p.liveCount = 0;
        p.enterRepCount();
    }
    EXPECT_EQ(p.baseExercise().sets[0].reps, 6.0);
    EXPECT_EQ(p.baseExercise().sets[1].reps, 9.0);
    // Last time's third set was of another progression.
    EXPECT_EQ(p.baseExercise().sets[2].reps, std::nullopt);
}

TEST_F(SetInputsTest, TheRecommendationEngineIsMadeFromTheAthleteOnceTheStatusArrives)
{
    services.statuses = &statuses;
    services.athlete = [](const std::optional<std::string> &uid) -> std::optional<User> {
        if (uid != "athlete")
            return std::nullopt;
        User user;
        user.weight = 70;
        user.gender = 1;
        user.questionnaire = Json::parse(R"({"experience": {"experienceAssessment": 2}})");
        return user;
    };
    Workout workout = workoutOf({exerciseWithSets("Row", 2)});
    workout.creatorUid = "athlete";
    makePlayer(std::move(workout));
    BaseExercisePlayer &p = base(0);
    EXPECT_EQ(p.overloadAssistant, nullptr);
    EXPECT_EQ(statuses.fetchedFor, std::vector<std::string>{"athlete"});
    statuses.fetch.addResult(std::nullopt);
    statuses.fetch.finish();
    drainEvents();
    ASSERT_NE(p.overloadAssistant, nullptr);
    EXPECT_EQ(p.overloadAssistant->experienceLevel, "advanced");
    EXPECT_EQ(p.overloadAssistant->bodyweight, 70.0);
    EXPECT_TRUE(p.overloadAssistant->isFemale);
}

TEST_F(SetInputsTest, TheStatusHolderAnswersFromItsCacheForThePlayers)
{
    ExerciseStatusState holder;
    ExerciseStatusState::Instance::Scope installed(holder);
    ExerciseStatusStateSource source;
    services.statuses = &source;
    BaseExercisePlayer &p = one(exerciseWithSets("Dip", 2));
    EXPECT_FALSE(p.getPreviousExercise());
    ASSERT_NE(p.overloadAssistant, nullptr);
}

TEST_F(SetInputsTest, AnExerciseWithoutProgressiveOverloadGetsNoEngine)
{
    BaseExerciseWorkout row = exerciseWithSets("Row", 2);
    row.behavior->enableProgressiveOverload = false;
    EXPECT_EQ(one(std::move(row)).overloadAssistant, nullptr);
    EXPECT_NE(one(exerciseWithSets("Dip", 2)).overloadAssistant, nullptr);
}

TEST_F(SetInputsTest, RemovingTheCurrentLastSetMovesToTheNewLastSet)
{
    BaseExercisePlayer &p = one(exerciseWithSets("Dip", 3));
    std::vector<bool> jumps;
    QObject::connect(&p.playerState(), &PlayerState::stateChanged, [&jumps](bool skip) { jumps.push_back(skip); });
    p.baseExercise().setCurrentSet(2);
    p.removeSet(2);
    EXPECT_EQ(p.baseExercise().sets.size(), 2u);
    EXPECT_EQ(p.baseExercise().currentSet(), 1);
    p.addSet();
    EXPECT_EQ(p.baseExercise().sets.size(), 3u);
    EXPECT_EQ(jumps, (std::vector<bool>{false, false}));
}

TEST_F(SetInputsTest, AVideoChangedOnACopyOfASetComesBackIntoTheSetOfItsIdAndIsPersisted)
{
    BaseExerciseWorkout dip = exerciseWithSets("Dip", 3);
    for (size_t i = 0; i < dip.sets.size(); ++i)
        dip.sets[i].id = "s" + std::to_string(i + 1);
    BaseExercisePlayer &p = one(std::move(dip));
    ExerciseSet copy = p.baseExercise().sets[2];
    copy.reps = 99;
    copy.attachment = FileAttachment::fromLocalFile("/picked/clip.mp4", "video");
    // The set moved while its page was open.
    p.removeSet(0);
    const int before = persists;

    ASSERT_TRUE(p.takeSetVideo(copy));
    const ExerciseSet &held = p.baseExercise().sets[1];
    EXPECT_EQ(held.localVideoPath(), FileAttachment::LocalFile("/picked/clip.mp4"));
    EXPECT_NE(held.reps, 99) << "only the video comes back: the running set's counts are the player's";
    EXPECT_EQ(persists, before + 1);

    ExerciseSet gone = copy;
    gone.id = "s1";
    EXPECT_FALSE(p.takeSetVideo(gone)) << "a removed set";
    ExerciseSet withoutId = copy;
    withoutId.id.reset();
    p.baseExercise().sets[0].id.reset();
    EXPECT_FALSE(p.takeSetVideo(withoutId)) << "a set without an id matches none, not another without one";
    EXPECT_FALSE(p.baseExercise().sets[0].attachment);
    EXPECT_EQ(persists, before + 1);
}

TEST_F(SetInputsTest, ThePreviousExerciseCarriesLastTimesSets)
{
    services.statuses = &statuses;
    BaseExercisePlayer &p = one(exerciseWithSets("Dip", 3));
    EXPECT_FALSE(p.getPreviousExercise());
    statuses.cached = ExerciseStatus("s", std::nullopt, std::vector<ExerciseSet>{setOf(6), setOf(5)});
    const auto previous = p.getPreviousExercise();
    ASSERT_TRUE(previous);
    EXPECT_EQ((*previous)->name, "Dip");
    EXPECT_EQ((*previous)->getBaseExercise().sets.size(), 2u);
    EXPECT_EQ(p.baseExercise().sets.size(), 3u);
}

TEST_F(SetInputsTest, ASwapToAPresetKeepsTheRunningPrescriptionWithoutAProgram)
{
    FakeSwapSources sources;
    services.swapSources = &sources;
    BaseExerciseWorkout dip = exerciseWithSets("Dip", 3);
    dip.behavior->repRange = "8-12";
    dip.behavior->minRepRange = 8;
    dip.exerciseTimings->rest = 75;
    dip.exerciseTimings->lastRest = 120;
    makePlayer(workoutOf({exerciseWithSets("Row", 1), dip}));
    BaseExercisePlayer &p = base(1);
    p.baseExercise().setCurrentSet(2);

    ExercisePreset preset;
    preset.id = "ring-dip";
    preset.name = "Ring Dip";
    preset.exerciseStatusId = "status";
    preset.exerciseTimings = ExerciseTimings();
    preset.exerciseTimings->negatives = 3;
    preset.exerciseTimings->rest = 10;
    BaseExerciseRoutine routine;
    waitFor(p.swapExercise(routine, preset));

    BaseExerciseWorkout &swapped = p.baseExercise();
    EXPECT_EQ(&swapped, player->workout.exercises()[1].get());
    EXPECT_EQ(swapped.name, "Ring Dip");
    EXPECT_EQ(swapped.id, "ring-dip8-12");
    EXPECT_EQ(swapped.exerciseStatusId, "status-8-12Reps");
    EXPECT_EQ(swapped.sets.size(), 3u);
    EXPECT_EQ(swapped.currentSet(), 0);
    EXPECT_EQ(swapped.getBehavior().minRepRange, 8);
    EXPECT_EQ(swapped.exerciseTimings->negatives, 3);
    EXPECT_EQ(swapped.exerciseTimings->rest, 75);
    EXPECT_EQ(swapped.exerciseTimings->lastRest, std::nullopt);
    EXPECT_EQ(sources.asked, std::vector<std::string>{"ACADEMY_SCHEDULE_BUILDER_ID/ring-dip"});

    // With the program's prescription its rest and behaviour win.
    sources.prescription = ExercisePrescription();
    sources.prescription->rest = 45;
    sources.prescription->dynamicBehavior = ExerciseBehavior();
    sources.prescription->dynamicBehavior->minRepRange = 5;
    waitFor(p.swapExercise(routine, preset));
    EXPECT_EQ(p.baseExercise().exerciseTimings->rest, 45);
    EXPECT_EQ(p.baseExercise().getBehavior().minRepRange, 5);
}

TEST_F(SetInputsTest, ASwapOfAnExerciseNoLongerInTheWorkoutFails)
{
    BaseExercisePlayer &p = one(exerciseWithSets("Dip", 2));
    BaseExerciseRoutine routine;
    routine.name = "Push-up";
    routine.sets = 2;
    waitFor(p.swapExercise(routine));
    EXPECT_EQ(p.baseExercise().name, "Push-up");
    EXPECT_EQ(p.baseExercise().sets.size(), 2u);

    // An alternative stands neither among the workout's exercises nor in a superset.
    AlternativesExerciseWorkout group;
    group.exercises.emplace_back(exerciseWithSets("Ring Row", 2));
    ExerciseWorkoutList list;
    list.emplace_back(std::move(group));
    makePlayer(workoutOfKinds(std::move(list)));
    QFuture<void> failed = base(0).swapExercise(routine);
    EXPECT_THROW(failed.waitForFinished(), std::runtime_error);
    EXPECT_EQ(base(0).baseExercise().name, "Ring Row");
}

struct RepInputCase {
    bool disabled;
    bool showReps;
    bool weighted;
    bool showWeight;
    bool shown;
};

class RepInput : public SetInputsTest, public ::testing::WithParamInterface<RepInputCase> {};

TEST_P(RepInput, IsShownByTheOptions)
{
    const RepInputCase &c = GetParam();
    prefer("SHOW_REP_INPUT", c.showReps);
    prefer("SHOW_WEIGHT_INPUT", c.showWeight);
    BaseExerciseWorkout exercise = exerciseWithSets("Row", 1);
    exercise.disableRepInput = c.disabled;
    exercise.isWeighted = c.weighted;
    EXPECT_EQ(one(std::move(exercise)).hasRepInput(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(, RepInput,
                         ::testing::Values(RepInputCase{true, true, true, true, false},
                                           RepInputCase{false, true, false, false, true},
                                           RepInputCase{false, false, true, true, true},
                                           RepInputCase{false, false, true, false, false},
                                           RepInputCase{false, false, false, true, false}));

} // namespace
