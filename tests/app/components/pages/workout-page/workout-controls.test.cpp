#include "components/pages/workout-page/finished-workout-bottom-sheet.component.h"
#include "components/pages/workout-page/next-exercise-preview-compact.component.h"
#include "components/pages/workout-page/workout-controls-new.component.h"
#include "components/shared/exercises/exercise-state-view.h"

#include "app/players/player-fixture.h"
#include "support/english-record-texts.h"

#include <QSignalSpy>

using namespace movara;
using namespace movara::test_support;

namespace movara {
void PrintTo(const ExerciseStateIconLook &icon, std::ostream *out)
{
    *out << icon.symbol.toStdString() << " " << icon.secondsText.toStdString() << " " << icon.accentFraction;
}
} // namespace movara

namespace {

using S = ExerciseState;

class RecordingFinish : public IWorkoutFinishStarter {
public:
    void finishConfirmedWorkout() override { ++finishes; }
    int finishes = 0;
};

class WorkoutControlsTest : public PlayerTest {
public:
    void SetUp() override { prefer("PLAY_GET_READY", false); }

    WorkoutControlsFloatingViewModel &controls(Workout workout)
    {
        makePlayer(std::move(workout));
        auto *sheet = new FinishedWorkoutBottomSheetModel([this] { return &player->workout; }, settings, finish);
        vm = std::make_unique<WorkoutControlsFloatingViewModel>(
            *player, WorkoutControlsFloatingViewModel::Services{.finishedSheet = sheet});
        return *vm;
    }

    /// The set in play runs to its end and the rest begins.
    void finishSet() { player->stop(); }
    /// The phase the controls show, as the players publish it.
    void showPhase(ExerciseState phase)
    {
        ExercisePlayer &current = *player->currentExercisePlayer();
        current.playerState().setExerciseState(phase);
        current.updatePlayerState();
    }

    test::EnglishRecordTexts texts;
    RecordingFinish finish;
    std::unique_ptr<WorkoutControlsFloatingViewModel> vm;
};

// ---- The transport buttons ---------------------------------------------------------------------------------

struct ButtonCase {
    const char *name;
    /// Brings a fresh fixture workout to the state under test.
    std::function<void(WorkoutControlsTest &)> arrange;
    bool nextShown, nextEnabled, playSmall, doneShown, doneEnabled, playEnabled;
    bool dialogPreviousEnabled, dialogNextEnabled;
    const char *doneIcon = "check";
};

class ControlButtons : public WorkoutControlsTest, public ::testing::WithParamInterface<ButtonCase> {};

Workout twoExercisesOfTwoSets()
{
    return workoutOf({withRest("A", 2, 30), withRest("B", 2, 30)});
}

TEST_P(ControlButtons, FollowThePlayersState)
{
    const ButtonCase &c = GetParam();
    c.arrange(*this);
    ASSERT_TRUE(vm);
    vm->openTimerOptions();
    EXPECT_EQ(vm->nextShown(), c.nextShown);
    EXPECT_EQ(vm->nextEnabled(), c.nextEnabled);
    EXPECT_EQ(vm->playSmall(), c.playSmall);
    EXPECT_EQ(vm->doneShown(), c.doneShown);
    EXPECT_EQ(vm->doneEnabled(), c.doneEnabled);
    EXPECT_EQ(vm->playEnabled(), c.playEnabled);
    EXPECT_EQ(vm->dialogPreviousEnabled(), c.dialogPreviousEnabled);
    EXPECT_EQ(vm->dialogNextEnabled(), c.dialogNextEnabled);
    EXPECT_EQ(vm->doneIcon().toStdString(), c.doneIcon);
}

INSTANTIATE_TEST_SUITE_P(
    , ControlButtons,
    ::testing::Values(
        // Nothing done yet on the first set of the first exercise: no way back.
        ButtonCase{"before the first play", [](auto &t) { t.controls(twoExercisesOfTwoSets()); },
                   false, true, false, false, false, true, false, true},
        // A running set: the small play and done, no next button; the dialog's next is shown but off.
        ButtonCase{"running set",
                   [](auto &t) {
                       t.controls(twoExercisesOfTwoSets());
                       t.vm->playPause();
                   },
                   false, false, true, true, true, true, false, false},
        // Paused in a set: next acts again since a next step exists.
        ButtonCase{"paused set",
                   [](auto &t) {
                       t.controls(twoExercisesOfTwoSets());
                       t.vm->playPause();
                       t.vm->playPause();
                   },
                   false, true, true, true, true, true, false, true},
        ButtonCase{"rest",
                   [](auto &t) {
                       t.controls(twoExercisesOfTwoSets());
                       t.vm->playPause();
                       t.vm->done();
                   },
                   true, true, false, false, false, true, true, true},
        // An EMOM round: the next button and the large play only, next acting while it plays.
        ButtonCase{"EMOM set",
                   [](auto &t) {
                       t.controls(workoutOfKinds(listOf(supersetOf(listOf(emomWithSets("E", 3), exerciseWithSets("F", 3))))));
                       t.vm->playPause();
                   },
                   true, true, false, false, true, true, false, true},
        // A challenge's rest: an arrow, and done stays off until the set was started.
        ButtonCase{"challenge rest",
                   [](auto &t) {
                       t.controls(twoExercisesOfTwoSets());
                       t.showPhase(S::ChallengeRest);
                   },
                   false, true, false, false, false, true, false, true, "arrow_forward"},
        // After the last set of the workout: play is off and no next step is left.
        ButtonCase{"after the last set",
                   [](auto &t) {
                       t.controls(workoutOf({withRest("A", 1, 30)}));
                       t.vm->playPause();
                       t.vm->done();
                   },
                   true, false, false, false, false, false, true, false}),
    [](const auto &info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(WorkoutControlsTest, FirstPlayIsAnnouncedOnceAndDoneRestsTheSet)
{
    WorkoutControlsFloatingViewModel &c = controls(twoExercisesOfTwoSets());
    QSignalSpy firstPlays(&c, &WorkoutControlsFloatingViewModel::firstPlay);
    c.playPause();
    c.playPause();
    c.playPause();
    EXPECT_EQ(firstPlays.count(), 1);
    EXPECT_TRUE(player->isPlaying());
    c.done();
    EXPECT_EQ(state(0).exerciseState(), S::Rest);
    EXPECT_EQ(c.phaseLabel(), "Rest");
}

// ---- ±15 seconds ---------------------------------------------------------------------------------------------

TEST_F(WorkoutControlsTest, FifteenSecondsLeaveAtLeast100MsAndAddWithoutBound)
{
    struct Case {
        std::optional<int64_t> remaining;
        bool plus;
        int64_t expected;
    };
    const std::vector<Case> cases = {{10000, false, 100}, {40000, false, 25000}, {std::nullopt, false, 100},
                                     {10000, true, 25000}, {std::nullopt, true, 15000}, {3'600'000, true, 3'615'000}};
    WorkoutControlsFloatingViewModel &c = controls(twoExercisesOfTwoSets());
    for (const Case &row : cases) {
        timer.setRemainingMillis(row.remaining);
        row.plus ? c.addFifteenSeconds() : c.takeFifteenSeconds();
        EXPECT_EQ(timer.remainingMillis(), row.expected) << row.remaining.value_or(-1) << (row.plus ? " +" : " -");
    }
    EXPECT_EQ(timer.secondsRemainingSubject().value(), 3'615'000);
}

TEST_F(WorkoutControlsTest, FifteenSecondsActInARestAndOnCountdownsOnly)
{
    WorkoutControlsFloatingViewModel &c = controls(twoExercisesOfTwoSets());
    c.playPause();
    c.openTimerOptions();
    // The set counts up as a stopwatch.
    EXPECT_FALSE(c.adjustEnabled());
    c.done();
    EXPECT_TRUE(c.adjustEnabled());
    // An open rest counts up, and the buttons change the counted time.
    Workout openRest = workoutOf({withRest("A", 2, -1)});
    WorkoutControlsFloatingViewModel &open = controls(std::move(openRest));
    open.playPause();
    open.done();
    seconds(20);
    open.openTimerOptions();
    EXPECT_TRUE(open.adjustEnabled());
    open.addFifteenSeconds();
    EXPECT_EQ(timer.remainingMillis(), 35000);
}

// ---- The panel above the buttons ------------------------------------------------------------------------------

struct PanelCase {
    const char *name;
    std::function<Workout()> workout;
    /// Sets to finish after play, and then the page put on view (-1: none).
    int setsDone;
    int visiblePage;
    std::vector<std::pair<std::string, PreferenceValue>> preferences;
    const char *panel;
};

class TopPanelRule : public WorkoutControlsTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(TopPanelRule, PicksDisclaimerOverFinishedOverPreview)
{
    const PanelCase &c = GetParam();
    for (const auto &[key, value] : c.preferences)
        prefer(key, value);
    WorkoutControlsFloatingViewModel &panel = controls(c.workout());
    panel.playPause();
    for (int i = 0; i < c.setsDone; ++i) {
        if (i > 0)
            panel.nextSet();
        panel.done();
    }
    panel.setVisiblePage(c.visiblePage);
    EXPECT_EQ(panel.topPanel().toStdString(), c.panel);
}

Workout aThenB()
{
    return workoutOf({withRest("A", 2, 30), withRest("B", 1, 30)});
}

INSTANTIATE_TEST_SUITE_P(
    , TopPanelRule,
    ::testing::Values(
        PanelCase{"between sets of one exercise", aThenB, 1, -1, {}, ""},
        PanelCase{"after the exercise's last set", aThenB, 2, -1, {}, "preview"},
        PanelCase{"preview switched off", aThenB, 2, -1, {{"SHOW_NEXT_EXERCISE_PREVIEW", false}}, ""},
        PanelCase{"the current page on view", aThenB, 2, 0, {}, "preview"},
        PanelCase{"another page on view", aThenB, 1, 1, {}, "disclaimer"},
        PanelCase{"disclaimer switched off", aThenB, 1, 1, {{"SHOW_NOT_CURRENT_EXERCISE_DISCLAIMER", false}}, ""},
        PanelCase{"a page outside the list", aThenB, 1, 7, {}, ""},
        // A camera page drops the disclaimer and the preview.
        PanelCase{"camera page", aThenB, 2, 1, {{"RECORD_FORM", true}}, ""},
        PanelCase{"a warm-up superset",
                  [] {
                      return workoutOfKinds(listOf(supersetOf(listOf(withRest("A", 1, 30), withRest("B", 1, 30)), true),
                                                   withRest("C", 1, 30)));
                  },
                  2, -1, {}, ""},
        PanelCase{"finished", [] { return workoutOf({withRest("A", 1, 30)}); }, 1, -1, {}, "finished"},
        PanelCase{"finished, another page on view", [] { return workoutOf({withRest("A", 1, 30), withRest("B", 1, 30)}); },
                  0, 1, {}, "disclaimer"}),
    [](const auto &info) {
        std::string name = info.param.name;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST_F(WorkoutControlsTest, TheFinishedPanelStaysClosedOnceDismissed)
{
    WorkoutControlsFloatingViewModel &panel = controls(workoutOf({withRest("A", 1, 30), withRest("B", 1, 30)}));
    panel.playPause();
    panel.done();
    panel.nextSet();
    panel.done();
    ASSERT_TRUE(player->isWorkoutFinished());
    EXPECT_EQ(panel.topPanel(), "finished");
    EXPECT_FALSE(panel.playEnabled());
    panel.dismissFinishedPanel();
    EXPECT_EQ(panel.topPanel(), "");
    // A step back and forth clears and sets the finish again; the panel stays closed.
    panel.previousSet();
    EXPECT_FALSE(player->isWorkoutFinished());
    panel.playPause();
    panel.done();
    ASSERT_TRUE(player->isWorkoutFinished());
    EXPECT_EQ(panel.topPanel(), "");
    // The finished sheet's button runs the finish with its sign-in check.
    panel.finishedSheet()->finish();
    EXPECT_EQ(finish.finishes, 1);
}

// ---- The disclaimer and the up-next preview -------------------------------------------------------------------

TEST_F(WorkoutControlsTest, TheDisclaimerOffersTheNextExerciseOrLeadsBack)
{
    WorkoutControlsFloatingViewModel &panel = controls(workoutOf({withRest("A", 2, 30), withRest("B", 1, 30)}));
    panel.playPause();
    panel.done();
    panel.setVisiblePage(1);
    // A has a set left: B is only a preview.
    EXPECT_FALSE(panel.disclaimer().continues);
    EXPECT_EQ(panel.disclaimer().currentExerciseText, "Current Exercise: A");
    QSignalSpy pages(&panel, &WorkoutControlsFloatingViewModel::pageRequested);
    panel.jumpToCurrentExercise();
    ASSERT_EQ(pages.count(), 1);
    EXPECT_EQ(pages.takeFirst().at(0).toInt(), 0);

    // After A's last set B runs next: the continue strip, and "START NOW?" makes B current.
    panel.nextSet();
    panel.done();
    EXPECT_TRUE(panel.disclaimer().continues);
    EXPECT_EQ(panel.disclaimer().continueText, "Continuing with B after current rest");
    panel.startViewedExercise();
    EXPECT_EQ(player->currentBasePlayer()->baseExercise().name, "B");
    EXPECT_EQ(panel.topPanel(), "");
}

TEST_F(WorkoutControlsTest, InsideASupersetTheNextMemberContinuesUnlessItIsAWarmUp)
{
    for (const bool warmup : {false, true}) {
        makePlayer(workoutOfKinds(
            listOf(supersetOf(listOf(exerciseWithSets("A", 2), exerciseWithSets("B", 2)), warmup), exerciseWithSets("C", 1))));
        auto &superset = *player->exercisePlayers()[0];
        BaseExercisePlayer *memberB = superset.getNextSetPlayer()->getCurrentBaseExercise();
        ASSERT_EQ(memberB->baseExercise().name, "B");
        const NotCurrentDisclaimerLook look = notCurrentDisclaimer(memberB, *player);
        EXPECT_TRUE(look.shown);
        EXPECT_EQ(look.continues, !warmup) << warmup;
    }
    player->workout.currentExercise = 5;
    EXPECT_FALSE(notCurrentDisclaimer(&base(0), *player).shown);
}

TEST_F(WorkoutControlsTest, TheUpNextPreviewPagesToTheNextExercise)
{
    WorkoutControlsFloatingViewModel &panel =
        controls(workoutOf({withRest("A", 1, 30), withRest("B", 3, 30), withRest("C", 1, 30)}));
    panel.playPause();
    panel.done();
    ASSERT_EQ(panel.topPanel(), "preview");
    EXPECT_TRUE(panel.upNext().shown);
    EXPECT_EQ(panel.upNext().pageIndex, 1);
    EXPECT_EQ(panel.upNext().setCount.toInt(), 3);
    QSignalSpy pages(&panel, &WorkoutControlsFloatingViewModel::pageRequested);
    panel.viewNextExercise();
    ASSERT_EQ(pages.count(), 1);
    EXPECT_EQ(pages.takeFirst().at(0).toInt(), 1);
}

// ---- The timer column on virtual time -------------------------------------------------------------------------

TEST_F(WorkoutControlsTest, PlayDoneRestAndNextDriveTwoSetsWhileTheTempoDrainsBySeconds)
{
    prefer("USE_EXERCISE_TIMINGS", true);
    BaseExerciseWorkout pullUp = withRest("A", 2, 30);
    pullUp.exerciseTimings = tempo(0, 0, 0, 4);
    WorkoutControlsFloatingViewModel &panel = controls(workoutOf({pullUp, withRest("B", 1, 30)}));
    std::vector<double> drained;
    QObject::connect(&panel, &WorkoutControlsFloatingViewModel::timerChanged, [&] {
        const QVariantList icons = panel.tempoIcons();
        if (icons.size() == 1)
            drained.push_back(icons[0].value<ExerciseStateIconLook>().accentFraction);
    });

    panel.playPause();
    EXPECT_TRUE(panel.showsTempo());
    EXPECT_EQ(panel.phaseLabel(), "Negative");
    clock->advance(3500);
    ASSERT_FALSE(drained.empty());
    // Only whole seconds are published: the accent loses a quarter of the four-second phase at each.
    for (double fraction : drained)
        EXPECT_DOUBLE_EQ(fraction * 4, std::round(fraction * 4)) << fraction;
    EXPECT_DOUBLE_EQ(drained.back(), 0.25);

    panel.done();
    EXPECT_FALSE(panel.showsTempo());
    EXPECT_EQ(panel.timerText(), "00:30");
    seconds(10);
    EXPECT_EQ(panel.timerText(), "00:20");
    panel.nextSet();
    EXPECT_EQ(exercise(0).currentSet(), 1);
    EXPECT_TRUE(panel.showsTempo());
    panel.done();
    EXPECT_EQ(panel.topPanel(), "preview");
    seconds(31);
    EXPECT_EQ(player->currentBasePlayer()->baseExercise().name, "B");
}

TEST(ExerciseStateIconsTest, FollowThePresetsOrderAndDrainTheCurrentPhase)
{
    struct Case {
        const char *name;
        bool pushing;
        std::optional<ExerciseTimings> timings;
        std::optional<ExerciseState> current;
        std::optional<double> progress;
        std::vector<std::tuple<const char *, const char *, double>> icons;
    };
    const std::vector<Case> cases = {
        {"pushing", true, tempo(0, 1, 1, 3), S::Hold, 0.5,
         {{"stop", "1", 0.5}, {"arrow_downward", "3", 1}, {"arrow_upward", "1", 1}}},
        {"pulling, lowering", false, tempo(2, 1, 2, 3), S::Negative, 0.25,
         {{"stop", "2", 0}, {"arrow_upward", "1", 0}, {"stop", "2", 0}, {"arrow_downward", "3", 0.25}}},
        {"no countdown yet", false, tempo(2, 1, 0, 0), S::Positive, std::nullopt,
         {{"stop", "2", 0}, {"arrow_upward", "1", 1}}},
        {"phase outside the order", false, tempo(2, 1, 0, 0), S::Rest, 0.1, {{"stop", "2", 1}, {"arrow_upward", "1", 1}}},
        {"negative timing", false, tempo(0, -1, 0, 0), S::Positive, 1, {{"arrow_upward", "X", 1}}},
        {"all zero", false, tempo(0, 0, 0, 0), S::Positive, 1, {}},
        {"no timings", false, std::nullopt, S::Positive, 1, {}},
    };
    for (const Case &c : cases) {
        ExercisePreset preset;
        preset.isPushing = c.pushing;
        preset.exerciseTimings = c.timings;
        QList<ExerciseStateIconLook> expected;
        for (const auto &[symbol, seconds, fraction] : c.icons) {
            ExerciseStateIconLook icon;
            icon.symbol = symbol;
            icon.secondsText = seconds;
            icon.accentFraction = fraction;
            expected.append(icon);
        }
        QList<ExerciseStateIconLook> icons = exerciseStateIcons(preset, c.current, c.progress);
        for (auto &icon : icons)
            icon.state = ExerciseState::Hold; // compared by what is drawn
        for (auto &icon : expected)
            icon.state = ExerciseState::Hold;
        EXPECT_EQ(icons, expected) << c.name;
    }
    EXPECT_EQ(exerciseStateProgress(2000, 4000), 0.5);
    EXPECT_EQ(exerciseStateProgress(std::nullopt, 4000), std::nullopt);
    EXPECT_EQ(exerciseStateProgress(2000, 0), std::nullopt);
}

// ---- The finished sheet ---------------------------------------------------------------------------------------

TEST_F(WorkoutControlsTest, TheFinishedSheetEditsTheRunningWorkoutAndOffersRecordingsOnlyWithVideos)
{
    WorkoutControlsFloatingViewModel &panel = controls(workoutOf({withRest("A", 1, 30)}));
    FinishedWorkoutBottomSheetModel &sheet = *panel.finishedSheet();
    sheet.setWorkoutName("Legs");
    sheet.setWorkoutNote("heavy");
    EXPECT_EQ(player->workout.name, "Legs");
    EXPECT_EQ(player->workout.note, "heavy");
    EXPECT_FALSE(sheet.showsSaveRecordings());

    exercise(0).sets[0].attachment = FileAttachment();
    exercise(0).sets[0].attachment->fileUrl = "https://media.example/set.mp4";
    EXPECT_TRUE(sheet.showsSaveRecordings());
    const bool first = sheet.storeVideoRecording();
    sheet.setStoreVideoRecording(!first);
    EXPECT_EQ(settings.storeVideoRecording(), !first);
    sheet.setStoreVideoRecording(first);
    EXPECT_EQ(settings.storeVideoRecording(), first);
    EXPECT_EQ(std::get<bool>(preferences.values.at("STORE_VIDEO_RECORDING")), first);
}

} // namespace
