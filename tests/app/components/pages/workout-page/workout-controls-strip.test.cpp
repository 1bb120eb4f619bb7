#include "components/pages/workout-page/finished-workout-bottom-sheet.component.h"
#include "components/pages/workout-page/workout-controls.component.h"
#include "components/pages/workout-page/workout-controls.rules.h"
#include "components/pages/workout-page/workout-player-appbar.view-model.h"

#include "app/auto_router/router-fixture.h"
#include "app/players/player-fixture.h"
#include "auto_router/app-routes.h"
#include "auto_router/routed-page.h"
#include "auto_router/stack-router.h"
#include "support/fake-model-services.h"

#include <QPromise>
#include <QSignalSpy>

using namespace movara;
using namespace movara::test_support;

namespace {

class NoFinish : public IWorkoutFinishStarter {
public:
    void finishConfirmedWorkout() override { ++finishes; }
    int finishes = 0;
};

class WorkoutStripTest : public PlayerTest {
public:
    void SetUp() override { prefer("PLAY_GET_READY", false); }

    WorkoutControlsViewModel &strip(Workout workout)
    {
        makePlayer(std::move(workout));
        auto *sheet = new FinishedWorkoutBottomSheetModel([this] { return &player->workout; }, settings, finish);
        vm = std::make_unique<WorkoutControlsViewModel>(*player,
                                                        WorkoutControlsFloatingViewModel::Services{.finishedSheet = sheet});
        return *vm;
    }

    NoFinish finish;
    std::unique_ptr<WorkoutControlsViewModel> vm;
};

// ---- The app bar ----------------------------------------------------------------------------------------------

TEST(WorkoutElapsedTimeTest, CountsMinutesWithoutCap)
{
    const int64_t start = 1'700'000'000'000;
    const std::vector<std::tuple<std::optional<int64_t>, int64_t, const char *>> cases = {
        {std::nullopt, start, "0:00"},
        {start, start, "00:00"},
        {start, start + (9 * 60 + 5) * 1000 + 999, "09:05"},
        {start, start + 125 * 60 * 1000, "125:00"},
        // A start stamped by a clock ahead of this one.
        {start, start - 5000, "00:00"},
    };
    for (const auto &[startedAt, now, text] : cases)
        EXPECT_EQ(workoutElapsedTimeText(startedAt, now).toStdString(), text) << now - start;
}

TEST_F(WorkoutStripTest, TheProgressBarFillsWithCompletedCountedSets)
{
    test::FakeModelServices model;
    BaseExerciseWorkout warmUp = exerciseWithSets("W", 2);
    warmUp.isWarmup = true;
    makePlayer(workoutOf({warmUp, exerciseWithSets("A", 2)}));
    player->workout.startedAt = model.now - 65'000;
    auto ticks = std::make_unique<VirtualTickSource>(clock);
    WorkoutPlayerAppBarViewModel bar(*player, std::move(ticks), {});
    EXPECT_EQ(bar.elapsedTimeText(), "01:05");
    EXPECT_DOUBLE_EQ(bar.progress(), 0);
    EXPECT_FALSE(bar.progressComplete());
    QSignalSpy ticked(&bar, &WorkoutPlayerAppBarViewModel::changed);
    seconds(2);
    EXPECT_EQ(ticked.count(), 2);

    // The warm-up's sets do not count.
    for (auto &set : exercise(1).sets)
        set.reps = 5;
    EXPECT_DOUBLE_EQ(bar.progress(), 1);
    EXPECT_TRUE(bar.progressComplete());

    makePlayer(workoutOf({}));
    WorkoutPlayerAppBarViewModel empty(*player, std::make_unique<VirtualTickSource>(clock), {});
    EXPECT_DOUBLE_EQ(empty.progress(), 0);
    EXPECT_FALSE(empty.progressComplete());
}

TEST_F(WorkoutStripTest, ClosingTheSettingsTellsThePlayerViews)
{
    makePlayer(workoutOf({exerciseWithSets("A", 1)}));
    QPromise<void> closed;
    closed.start();
    WorkoutPlayerAppBarViewModel bar(*player, std::make_unique<VirtualTickSource>(clock),
                                     {.openSettings = [&] { return closed.future(); }});
    bar.openSettings();
    const int before = workoutAnnouncements;
    drainEvents();
    EXPECT_EQ(workoutAnnouncements, before);
    closed.finish();
    drainEvents();
    EXPECT_EQ(workoutAnnouncements, before + 1);
}

TEST(WorkoutGoBackOrHomeTest, GoesBackOneRouteElseHome)
{
    movara::test_support::AppTableFixture table;
    table.session.signInAsClient();
    const PageCatalog catalog = movara::test_support::standInCatalog();
    AppRouter router(table.globals, table.edition, table.session, catalog);
    StackRouter &root = *router.navigator();
    router.navigate(std::string("/content/programs"));
    ASSERT_TRUE(root.push(PageRouteInfo{"AppSettingsRoute", nullptr, {}, {}, {}}));

    workoutGoBackOrHome(root, root);
    EXPECT_EQ(root.depth(), 1);
    EXPECT_EQ(root.top()->childRouter()->currentRouteName(), "ContentRoute");

    // Nothing to go back to: home.
    workoutGoBackOrHome(root, root);
    EXPECT_EQ(root.top()->childRouter()->currentRouteName(), "HomeRoute");
}

// ---- The thumbnail strip --------------------------------------------------------------------------------------

TEST_F(WorkoutStripTest, TilesFrameTheCurrentOverTheSelectedOverTheCompleted)
{
    BaseExerciseWorkout optional = exerciseWithSets("O", 1);
    optional.isOptional = true;
    BaseExerciseWorkout done = exerciseWithSets("D", 1);
    done.sets[0].reps = 8;
    makePlayer(workoutOfKinds(listOf(exerciseWithSets("A", 1), optional, done,
                                     supersetOf(listOf(exerciseWithSets("S1", 1), exerciseWithSets("S2", 1))))));
    WorkoutThumbnailStripModel strip(*player);
    strip.setSelectedIndex(1);
    ASSERT_EQ(strip.rowCount(), 4);

    struct Row {
        int pageIndex;
        const char *number;
        const char *frame;
        double opacity;
    };
    const auto tilesOf = [&](int row) { return strip.data(strip.index(row), WorkoutThumbnailStripModel::TilesRole).toList(); };
    const std::vector<std::pair<int, Row>> rows = {
        {0, {0, "1", "current", 0.7}},
        // An excluded optional exercise has no page and is never selected.
        {1, {-1, "0", "", 0.7}},
        {2, {1, "2", "selected", 1.0}},
    };
    for (const auto &[row, expected] : rows) {
        const auto tile = tilesOf(row).at(0).value<ThumbnailTileLook>();
        EXPECT_EQ(tile.pageIndex, expected.pageIndex) << row;
        EXPECT_EQ(tile.numberText, expected.number) << row;
        EXPECT_EQ(tile.frame, expected.frame) << row;
        EXPECT_DOUBLE_EQ(tile.opacity, expected.opacity) << row;
    }
    strip.setSelectedIndex(0);
    EXPECT_EQ(tilesOf(2).at(0).value<ThumbnailTileLook>().frame, "completed");
    // The current exercise keeps its frame while it is the page shown.
    EXPECT_EQ(tilesOf(0).at(0).value<ThumbnailTileLook>().frame, "current");

    // A superset is one framed group of its members' tiles, without outer space.
    EXPECT_TRUE(strip.data(strip.index(3), WorkoutThumbnailStripModel::IsGroupRole).toBool());
    EXPECT_FALSE(strip.data(strip.index(3), WorkoutThumbnailStripModel::GroupCurrentRole).toBool());
    const QVariantList members = tilesOf(3);
    ASSERT_EQ(members.size(), 2);
    EXPECT_TRUE(members[0].value<ThumbnailTileLook>().inSuperset);
    EXPECT_EQ(members[1].value<ThumbnailTileLook>().pageIndex, 3);
    player->goToSet(*player->exercisePlayers()[3]->getCurrentBaseExercise());
    EXPECT_TRUE(strip.data(strip.index(3), WorkoutThumbnailStripModel::GroupCurrentRole).toBool());

    // A tap on a tile without a page asks for the first page.
    QSignalSpy pages(&strip, &WorkoutThumbnailStripModel::pageRequested);
    strip.tap(-1);
    strip.tap(2);
    ASSERT_EQ(pages.count(), 2);
    EXPECT_EQ(pages[0].at(0).toInt(), 0);
    EXPECT_EQ(pages[1].at(0).toInt(), 2);
}

TEST_F(WorkoutStripTest, MovingATileTwoPlacesOnKeepsTheCurrentExercise)
{
    makePlayer(workoutOf({exerciseWithSets("A", 1), exerciseWithSets("B", 1), exerciseWithSets("C", 1),
                          exerciseWithSets("D", 1)}));
    player->goToSet(*player->exercisePlayers()[1]);
    WorkoutThumbnailStripModel strip(*player);
    QSignalSpy moved(&strip, &QAbstractItemModel::rowsMoved);
    strip.moveExercise(0, 2);
    EXPECT_EQ(moved.count(), 1);
    std::vector<std::string> names;
    for (const auto &exercise : *player->workout.storedExercises)
        names.push_back(exercise->name);
    EXPECT_EQ(names, (std::vector<std::string>{"B", "C", "A", "D"}));
    EXPECT_EQ(player->currentBasePlayer()->baseExercise().name, "B");
    strip.moveExercise(3, 0);
    EXPECT_EQ(player->workout.storedExercises->front()->name, "D");
    EXPECT_EQ(player->currentBasePlayer()->baseExercise().name, "B");
}

// ---- The control strip ----------------------------------------------------------------------------------------

TEST_F(WorkoutStripTest, TheStripsButtonsFollowItsOwnRules)
{
    struct Row {
        const char *when;
        bool previousShown, nextShown, nextEnabled, playSmall, doneShown;
    };
    WorkoutControlsViewModel &c = strip(workoutOf({withRest("A", 1, 30)}));
    std::vector<Row> seen;
    const auto note = [&](const char *when) {
        seen.push_back({when, c.previousShown(), c.nextShown(), c.nextEnabled(), c.playSmall(), c.doneShown()});
    };
    c.playPause();
    note("running set");
    c.playPause();
    note("paused set");
    c.playPause();
    c.done();
    note("after the last set");
    const std::vector<Row> expected = {
        // In a set: next is shown but off, done beside the small play, no previous button.
        {"running set", false, true, false, true, true},
        {"paused set", false, true, false, true, true},
        // Finished: the previous button is back, nothing comes next.
        {"after the last set", true, true, false, false, false},
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].previousShown, expected[i].previousShown) << seen[i].when;
        EXPECT_EQ(seen[i].nextShown, expected[i].nextShown) << seen[i].when;
        EXPECT_EQ(seen[i].nextEnabled, expected[i].nextEnabled) << seen[i].when;
        EXPECT_EQ(seen[i].playSmall, expected[i].playSmall) << seen[i].when;
        EXPECT_EQ(seen[i].doneShown, expected[i].doneShown) << seen[i].when;
    }
    EXPECT_FALSE(c.playEnabled());
    EXPECT_TRUE(c.previousEnabled());

    WorkoutControlsViewModel &rest = strip(workoutOf({withRest("A", 2, 30)}));
    rest.playPause();
    rest.done();
    EXPECT_TRUE(rest.nextEnabled());
    EXPECT_TRUE(rest.previousShown());
}

TEST_F(WorkoutStripTest, FifteenSecondsNeedARestOrASecondsGoal)
{
    WorkoutControlsViewModel &c = strip(workoutOf({withRest("A", 2, 30)}));
    c.playPause();
    timer.setRemainingMillis(20000); // a countdown alone does not enable them
    c.openTimerOptions();
    EXPECT_FALSE(c.adjustEnabled());
    c.done();
    c.openTimerOptions();
    EXPECT_TRUE(c.adjustEnabled());
    timer.setRemainingMillis(10000);
    c.takeFifteenSeconds();
    EXPECT_EQ(timer.remainingMillis(), 100);
    timer.setRemainingMillis(std::nullopt);
    c.addFifteenSeconds();
    EXPECT_EQ(timer.remainingMillis(), 15000);
}

TEST_F(WorkoutStripTest, TheStripShowsTheDisclaimerWhateverTheSettingsAndThePreviewBeforeTheFinishedCard)
{
    prefer("SHOW_NOT_CURRENT_EXERCISE_DISCLAIMER", false);
    WorkoutControlsViewModel &c = strip(workoutOf({withRest("A", 1, 30), withRest("B", 1, 30)}));
    c.setVisiblePage(1);
    EXPECT_EQ(c.topPanel(), "disclaimer");
    c.setVisiblePage(0);
    c.playPause();
    c.done();
    EXPECT_EQ(c.topPanel(), "preview");
    c.nextSet();
    // The pager has not followed yet: the page on view is no longer the exercise in play.
    EXPECT_EQ(c.topPanel(), "disclaimer");
    c.setVisiblePage(1);
    c.done();
    ASSERT_TRUE(player->isWorkoutFinished());
    EXPECT_EQ(c.topPanel(), "finished");
    c.dismissFinishedPanel();
    EXPECT_EQ(c.topPanel(), "");
    c.previousSet();
    c.playPause();
    c.done();
    EXPECT_EQ(c.topPanel(), "");
}

TEST_F(WorkoutStripTest, AWarmUpBlockGetsNoUpNextPreview)
{
    WorkoutControlsViewModel &c =
        strip(workoutOfKinds(listOf(supersetOf(listOf(withRest("W1", 1, 30), withRest("W2", 1, 30)), true),
                                    withRest("A", 1, 30))));
    c.setVisiblePage(player->currentPage());
    bool upcoming = false;
    c.playPause();
    for (int step = 0; step < 4 && player->workout.currentExercise == 0; ++step) {
        c.setVisiblePage(player->currentPage());
        upcoming = upcoming || workoutControls::shouldShowUpcomingExercise(*player->currentExercisePlayer(), settings);
        EXPECT_NE(c.topPanel(), "preview") << step;
        if (workoutControls::isResting(*player->currentExercisePlayer()))
            c.nextSet();
        else
            c.done();
    }
    // The rule would offer the next exercise here; the warm-up holds it back.
    EXPECT_TRUE(upcoming);
}

} // namespace

TEST(WorkoutHealthColumnTest, ShowsTheWatchReadingsOnlyWithAHeartRate)
{
    struct WorkoutHealthCase {
        std::optional<int> heartRate;
        std::optional<int> calories;
        const char *heartRateText;
        const char *caloriesText;
    };
    const std::vector<WorkoutHealthCase> cases = {
        {std::nullopt, 120, "", ""}, {0, 120, "", ""},  {72, std::nullopt, "72", "--"},
        {72, 0, "72", "--"},         {72, -1, "72", ""}, {72, 250, "72", "250"},
    };
    for (const auto &c : cases) {
        const workoutControls::HealthColumn column = workoutControls::healthColumn(c.heartRate, c.calories);
        EXPECT_EQ(column.heartRate, c.heartRateText) << c.heartRate.value_or(-99) << " " << c.calories.value_or(-99);
        EXPECT_EQ(column.calories, c.caloriesText) << c.heartRate.value_or(-99) << " " << c.calories.value_or(-99);
    }
    EXPECT_EQ(workoutControls::healthColumn(nullptr).heartRate, "") << "no watch, no column";
}
