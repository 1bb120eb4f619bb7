#include "components/pages/workout-page/finished-workout-bottom-sheet.component.h"
#include "components/pages/workout-page/player-page-controller.h"
#include "components/pages/workout-page/player-pages.list-model.h"
#include "components/pages/workout-page/workout-controls-new.component.h"
#include "components/pages/workout-page/workout-page.services.h"
#include "components/pages/workout-page/workout-page.view-model.h"

#include "app/players/player-fixture.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "sdk/wake-lock.client.h"
#include "support/english-record-texts.h"

#include "root/qml-registration.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

using namespace movara;
using namespace movara::test_support;

namespace {

BaseExerciseWorkout pagedExercise(const std::string &name, bool optional = false)
{
    BaseExerciseWorkout exercise = exerciseWithSets(name, 2);
    exercise.id = name;
    if (optional) {
        exercise.isOptional = true;
        exercise.isIncluded = false;
    }
    return exercise;
}

SupersetExerciseWorkout namedSuperset(const std::string &name, ExerciseWorkoutList members, bool warmup)
{
    SupersetExerciseWorkout superset = supersetOf(std::move(members), warmup);
    superset.name = name;
    return superset;
}

class RecordingWakeLock : public IWakeLock {
public:
    QFuture<bool> toggle(bool enable) override
    {
        calls.push_back(enable);
        return QtFuture::makeReadyFuture(enable);
    }
    std::vector<bool> calls;
};

class WorkoutPageTest : public PlayerTest {
protected:
    void SetUp() override { prefer("PLAY_GET_READY", false); }

    WorkoutPageViewModel::Services pageServices()
    {
        WorkoutPageViewModel::Services made;
        made.workoutPlayer = [this] { return player.get(); };
        made.settings = &settings;
        made.wakeLock = &wakeLock;
        made.clearUnfinishedWorkoutReminder = [this] {
            events.push_back("clear reminder");
            return QtFuture::makeReadyFuture();
        };
        made.persistUnfinishedWorkout = [this] {
            events.push_back(std::string("persist ") + (player && player->isPlaying() ? "playing" : "paused"));
            return QtFuture::makeReadyFuture();
        };
        made.startMeasurements = [this] {
            events.push_back("start measurements");
            return QtFuture::makeReadyFuture();
        };
        made.stopMeasurements = [this] {
            events.push_back("stop measurements");
            return QtFuture::makeReadyFuture();
        };
        made.showRecordingPreview = [this] { return recordForm; };
        made.startFinish = [this] { ++finishes; };
        made.overview.nowMs = [] { return int64_t(0); };
        made.overview.askInclude = [] { return QtFuture::makeReadyFuture(true); };
        made.overview.ticks = [this] {
            clocks.push_back(std::make_shared<VirtualClock>());
            return std::make_unique<VirtualTickSource>(clocks.back());
        };
        made.overview.back = [this] { events.push_back("back"); };
        made.overview.openSettings = [this] {
            events.push_back("settings");
            return QtFuture::makeReadyFuture();
        };
        made.makeBasePage = [this](BaseExercisePlayer &, QObject *parent) {
            ++pagesMade;
            return new QObject(parent);
        };
        made.makeWarmupPage = [this](SupersetExercisePlayer &, QObject *parent) {
            ++pagesMade;
            return new QObject(parent);
        };
        return made;
    }

    WorkoutPageViewModel &page()
    {
        if (!m_page)
            m_page = std::make_unique<WorkoutPageViewModel>(pageServices());
        return *m_page;
    }

    std::vector<QString> column(PlayerPagesModel &model, int role)
    {
        std::vector<QString> values;
        for (int i = 0; i < model.rowCount(); ++i)
            values.push_back(model.data(model.index(i), role).toString());
        return values;
    }
    QObject *pageModelAt(PlayerPagesModel &model, int row)
    {
        return model.data(model.index(row), PlayerPagesModel::PageModelRole).value<QObject *>();
    }

    /// Moves every tick source made so far on by a second.
    void tickAll()
    {
        for (const auto &clock : clocks)
            clock->advance(1000);
    }

    test::EnglishRecordTexts texts;
    std::vector<std::shared_ptr<VirtualClock>> clocks;
    RecordingWakeLock wakeLock;
    std::vector<std::string> events;
    bool recordForm = false;
    int finishes = 0;
    int pagesMade = 0;
    std::unique_ptr<WorkoutPageViewModel> m_page;
};

// ---- The pages of the pager --------------------------------------------------------------------------------

struct PageListCase {
    const char *name;
    std::function<ExerciseWorkoutList()> exercises;
    std::vector<QString> kinds;
    std::vector<QString> keys;
};

class PageLists : public WorkoutPageTest, public ::testing::WithParamInterface<PageListCase> {};

TEST_P(PageLists, OnePageEntryPerPlayerPageWithItsKindAndKey)
{
    makePlayer(workoutOfKinds(GetParam().exercises()));
    PlayerPagesModel &pages = *page().pages();
    EXPECT_EQ(column(pages, PlayerPagesModel::KindRole), GetParam().kinds);
    EXPECT_EQ(column(pages, PlayerPagesModel::PageKeyRole), GetParam().keys);
    EXPECT_EQ(pages.count(), static_cast<int>(GetParam().kinds.size()));
}

INSTANTIATE_TEST_SUITE_P(
    , PageLists,
    ::testing::Values(
        PageListCase{"WarmupBlockIsOnePage",
                     [] {
                         return listOf(namedSuperset("Warm-up", listOf(pagedExercise("W1"), pagedExercise("W2")), true),
                                       pagedExercise("A"));
                     },
                     {"warmup", "base"},
                     {"SupersetExercisePlayerPage-Warm-up", "BaseExercisePlayerPage-A"}},
        PageListCase{"SupersetMembersOneEach",
                     [] { return listOf(namedSuperset("Pair", listOf(pagedExercise("A"), pagedExercise("B")), false)); },
                     {"base", "base"},
                     {"BaseExercisePlayerPage-A", "BaseExercisePlayerPage-B"}},
        PageListCase{"ExcludedOptionalHasNone",
                     [] { return listOf(pagedExercise("A"), pagedExercise("Extra", true), pagedExercise("B")); },
                     {"base", "base"},
                     {"BaseExercisePlayerPage-A", "BaseExercisePlayerPage-B"}},
        PageListCase{"EmomMemberIsAnEmptyPage",
                     [] {
                         EmomExerciseWorkout emom = emomWithSets("E", 2);
                         emom.id = "E";
                         return listOf(namedSuperset("Mixed", listOf(std::move(emom), pagedExercise("B")), false));
                     },
                     {"empty", "base"},
                     {"DefaultExercisePlayerPage-E", "BaseExercisePlayerPage-B"}},
        PageListCase{"NoExercisesNoPages", [] { return ExerciseWorkoutList(); }, {}, {}}),
    [](const ::testing::TestParamInfo<PageListCase> &info) { return info.param.name; });

TEST_F(WorkoutPageTest, IncludingAndReorderingKeepEveryPageItsModel)
{
    makePlayer(workoutOfKinds(listOf(pagedExercise("A"), pagedExercise("Extra", true), pagedExercise("B"))));
    PlayerPagesModel &pages = *page().pages();
    QObject *pageA = pageModelAt(pages, 0);
    QObject *pageB = pageModelAt(pages, 1);
    ASSERT_EQ(pagesMade, 2);

    exercise(1).isIncluded = true;
    player->updateWorkoutPlayerSubject();
    EXPECT_EQ(column(pages, PlayerPagesModel::PageKeyRole),
              (std::vector<QString>{"BaseExercisePlayerPage-A", "BaseExercisePlayerPage-Extra", "BaseExercisePlayerPage-B"}));
    EXPECT_EQ(pageModelAt(pages, 0), pageA);
    EXPECT_EQ(pageModelAt(pages, 2), pageB);
    EXPECT_EQ(pagesMade, 3);

    player->reorderExercise(2, 0);
    EXPECT_EQ(column(pages, PlayerPagesModel::PageKeyRole),
              (std::vector<QString>{"BaseExercisePlayerPage-B", "BaseExercisePlayerPage-A", "BaseExercisePlayerPage-Extra"}));
    EXPECT_EQ(pageModelAt(pages, 0), pageB);
    EXPECT_EQ(pageModelAt(pages, 1), pageA);
    EXPECT_EQ(pagesMade, 3);
}

// The pager lets go of a removed row's delegate only when it next lays itself out, which a loaded machine may do
// after the turn of the event loop in which the row went; the delegate's items read the page's model until then,
// so the model stays until the delegate is gone, and goes then.
TEST_F(WorkoutPageTest, ADroppedPageKeepsItsModelUntilThePagerLetsGoOfItsDelegate)
{
    makePlayer(workoutOfKinds(listOf(pagedExercise("A"), pagedExercise("B"))));
    WorkoutPageServices wired;
    wired.settings = &settings;
    wired.ticks = [this] { return std::make_unique<VirtualTickSource>(clocks.emplace_back(std::make_shared<VirtualClock>())); };
    PlayerPagesModel pages({.makeBasePage = [&wired](BaseExercisePlayer &shown, QObject *parent) -> QObject * {
        return makeExercisePlayerPage(shown, wired, parent).release();
    }});
    pages.setWorkoutPlayer(player.get());
    const QPointer<QObject> pageA = pageModelAt(pages, 0);
    registerQmlTypes();
    QQmlEngine engine;
    configureEngine(engine);
    QQmlComponent component(&engine);
    component.setData("import Movara.WorkoutPage\nPlayableExercisePageView { width: 400; height: 600 }",
                      QUrl("qrc:/dropped-page-scene.qml"));
    std::unique_ptr<QObject> made(component.createWithInitialProperties({{"pages", QVariant::fromValue(&pages)}}));
    auto *pager = qobject_cast<QQuickItem *>(made.get());
    ASSERT_NE(pager, nullptr) << component.errorString().toStdString();
    QQuickWindow window;
    window.resize(400, 600);
    window.show();
    pager->setParentItem(window.contentItem());
    window.grabWindow();
    // A view's delegates are its items' children, not its objects'.
    const std::function<QQuickItem *(QQuickItem *)> delegateA = [&delegateA](QQuickItem *item) -> QQuickItem * {
        if (item->objectName() == QLatin1String("BaseExercisePlayerPage-A"))
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = delegateA(child))
                return found;
        return nullptr;
    };
    const QPointer<QQuickItem> delegate = delegateA(pager);
    ASSERT_TRUE(delegate);

    pages.setWorkoutPlayer(nullptr);
    ASSERT_EQ(pages.count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(delegate) << "the pager has not laid itself out since";
    EXPECT_TRUE(pageA) << "the delegate still shows the page";

    window.grabWindow();
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(delegate);
    EXPECT_FALSE(pageA) << "the page's model goes with its last delegate";
    pager->setParentItem(nullptr);
}

TEST_F(WorkoutPageTest, ThumbnailStripShowsOnlyWhereAllowedSetAndNotOnASensorPage)
{
    makePlayer(workoutOfKinds(listOf(pagedExercise("A"), pagedExercise("B"))));
    PlayerPagesModel &pages = *page().pages();
    EXPECT_TRUE(pages.showsThumbnails(true, 1));
    EXPECT_FALSE(pages.showsThumbnails(false, 1));
    // A page beyond the list, or none, has nothing to test: the strip is hidden.
    EXPECT_FALSE(pages.showsThumbnails(true, 2));
    EXPECT_FALSE(pages.showsThumbnails(true, -1));

    recordForm = true;
    EXPECT_FALSE(pages.showsThumbnails(true, 0));
    EXPECT_TRUE(pages.data(pages.index(0), PlayerPagesModel::SensorPageRole).toBool());

    recordForm = false;
    preferences.values["SHOW_EXERCISE_THUMBNAILS"] = false;
    waitFor(settings.loadPreferences());
    EXPECT_FALSE(pages.showsThumbnails(true, 0));
}

TEST_F(WorkoutPageTest, PagesAskedForAreKeptInsideTheList)
{
    makePlayer(workoutOfKinds(listOf(pagedExercise("A"), pagedExercise("B"), pagedExercise("C"))));
    player->goToSet(base(2));
    PlayerPagesModel &pages = *page().pages();
    EXPECT_EQ(pages.clampedPage(-1), 0);
    EXPECT_EQ(pages.clampedPage(7), 2);
    EXPECT_EQ(pages.initialPage(1, false), 1);
    EXPECT_EQ(pages.initialPage(-1, false), 0);
    // A window wider than tall opens on the current exercise.
    EXPECT_EQ(pages.initialPage(0, true), 2);

    makePlayer(workoutOfKinds({}));
    page().onWorkoutChanged();
    EXPECT_EQ(pages.clampedPage(0), -1);
    EXPECT_EQ(pages.initialPage(3, true), 0);
}

TEST(SensorPages, RecordingTakesEveryPageAndTheSensorOnlyItsOwnExercises)
{
    BaseExerciseWorkout plain = pagedExercise("A");
    BaseExerciseWorkout measured = pagedExercise("B");
    ASSERT_FALSE(tavikCompatibleEquipment().empty());
    measured.equipment = std::vector<std::string>{tavikCompatibleEquipment().front()};
    ASSERT_TRUE(measured.isTavikCompatible());

    EXPECT_FALSE(isTavikOrVideoPage(plain, false, true));
    EXPECT_TRUE(isTavikOrVideoPage(plain, true, false));
    EXPECT_TRUE(isTavikOrVideoPage(measured, false, true));
    EXPECT_FALSE(isTavikOrVideoPage(measured, false, false));
}

// ---- The layouts ---------------------------------------------------------------------------------------------

TEST(WorkoutLayouts, NarrowBelow992WideFromIt)
{
    EXPECT_TRUE(WorkoutPageViewModel::isSmallScreen(991));
    EXPECT_TRUE(WorkoutPageViewModel::isSmallScreen(991.5));
    EXPECT_FALSE(WorkoutPageViewModel::isSmallScreen(992));
    EXPECT_FALSE(WorkoutPageViewModel::isSmallScreen(1280));
    EXPECT_TRUE(WorkoutPageViewModel::isWiderThanTall(900, 700));
    EXPECT_FALSE(WorkoutPageViewModel::isWiderThanTall(800, 800));
}

TEST_F(WorkoutPageTest, FirstPlayOpensTheCurrentExerciseAndChoosingLaterOnlyPages)
{
    makePlayer(workoutOfKinds(listOf(pagedExercise("A"), pagedExercise("B"), pagedExercise("C"))));
    QSignalSpy opened(&page(), &WorkoutPageViewModel::pageOpenRequested);
    // As the narrow layout wires them.
    QObject::connect(page().overviewControls(), &WorkoutControlsFloatingViewModel::firstPlay, &page(),
                     &WorkoutPageViewModel::openCurrentExercise);

    // Before play, choosing an exercise makes it current.
    (void)page().overview()->selectExercise(1, &base(1));
    EXPECT_EQ(player->currentBasePlayer(), &base(1));

    page().overviewControls()->playPause();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->currentBasePlayer(), &base(1));

    // Once started, choosing only moves the pager.
    (void)page().overview()->selectExercise(2, &base(2));
    EXPECT_EQ(player->currentBasePlayer(), &base(1));
    ASSERT_EQ(opened.count(), 3);
    EXPECT_EQ(opened.at(0).at(0).toInt(), 1);
    EXPECT_EQ(opened.at(1).at(0).toInt(), 1);
    EXPECT_EQ(opened.at(2).at(0).toInt(), 2);
}

// ---- Open and close ------------------------------------------------------------------------------------------

TEST_F(WorkoutPageTest, OpeningKeepsTheScreenAwakeAndClosingPausesStoresAndLetsGo)
{
    makePlayer(workoutOfKinds(listOf(pagedExercise("A"))));
    page();
    EXPECT_EQ(wakeLock.calls, std::vector<bool>{true});
    EXPECT_EQ(events, (std::vector<std::string>{"start measurements", "clear reminder"}));

    player->playPause();
    ASSERT_TRUE(player->isPlaying());
    events.clear();
    m_page.reset();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"persist paused", "stop measurements"}));
    EXPECT_EQ(wakeLock.calls, (std::vector<bool>{true, false}));
}

TEST_F(WorkoutPageTest, WithoutAWorkoutThereIsNothingToShowOrPause)
{
    preferences.values["KEEP_SCREEN_AWAKE"] = false;
    waitFor(settings.loadPreferences());
    WorkoutPageViewModel &shown = page();
    EXPECT_FALSE(shown.hasWorkout());
    EXPECT_EQ(shown.overviewControls(), nullptr);
    EXPECT_EQ(shown.pages()->count(), 0);
    EXPECT_EQ(wakeLock.calls, std::vector<bool>{false});

    // A workout started while the page is open is shown.
    makePlayer(workoutOfKinds(listOf(pagedExercise("A"))));
    QSignalSpy changed(&shown, &WorkoutPageViewModel::workoutChanged);
    shown.onWorkoutChanged();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_NE(shown.overviewControls(), nullptr);
    EXPECT_EQ(shown.pages()->count(), 1);
}

TEST_F(WorkoutPageTest, TheFinishedSheetFinishesThroughTheFinishWithItsSignInCheck)
{
    makePlayer(workoutOfKinds(listOf(pagedExercise("A"))));
    page().pagerControls()->finishedSheet()->finish();
    page().overviewControls()->finishedSheet()->finish();
    EXPECT_EQ(finishes, 2);
}

// ---- The views of the followed workout -------------------------------------------------------------------------

TEST_F(WorkoutPageTest, EachWorkoutGetsItsOwnBarStripAndControlsAndTheOldOnesGo)
{
    WorkoutPageViewModel &shown = page();
    EXPECT_EQ(shown.appBar(), nullptr);
    EXPECT_EQ(shown.thumbnails(), nullptr);
    EXPECT_EQ(shown.stripControls(), nullptr);

    makePlayer(workoutOfKinds(listOf(pagedExercise("A"))));
    shown.onWorkoutChanged();
    QPointer<WorkoutPlayerAppBarViewModel> firstBar = shown.appBar();
    QPointer<WorkoutThumbnailStripModel> firstStrip = shown.thumbnails();
    QPointer<WorkoutControlsViewModel> firstControls = shown.stripControls();
    ASSERT_TRUE(firstBar && firstStrip && firstControls);
    EXPECT_EQ(firstStrip->rowCount(), 1);
    EXPECT_TRUE(firstControls->hasCurrentPlayer());

    // Another workout replaces every one of them; the old ones are released.
    makePlayer(workoutOfKinds(listOf(pagedExercise("B"), pagedExercise("C"))));
    player->workout.name = "Legs";
    shown.onWorkoutChanged();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(firstBar || firstStrip || firstControls);
    ASSERT_NE(shown.thumbnails(), nullptr);
    EXPECT_EQ(shown.thumbnails()->rowCount(), 2);
    ASSERT_NE(shown.stripControls(), nullptr);
    EXPECT_EQ(shown.stripControls()->finishedSheet()->workoutName(), "Legs");
    ASSERT_NE(shown.appBar(), nullptr);

    // The workout stopped: nothing is left to show.
    QPointer<WorkoutPlayerAppBarViewModel> lastBar = shown.appBar();
    player.reset();
    shown.onWorkoutChanged();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(lastBar);
    EXPECT_EQ(shown.appBar(), nullptr);
    EXPECT_EQ(shown.thumbnails(), nullptr);
    EXPECT_EQ(shown.stripControls(), nullptr);
}

TEST_F(WorkoutPageTest, TheOverviewListsTheWorkoutThatReplacedTheRunningOne)
{
    makePlayer(workoutOfKinds(listOf(pagedExercise("A"), pagedExercise("B"))));
    WorkoutPageViewModel &shown = page();
    WorkoutOverviewViewModel &overview = *shown.overview();
    ASSERT_EQ(overview.tiles().size(), 2);
    int tileChanges = 0;
    QObject::connect(&overview, &WorkoutOverviewViewModel::tilesChanged, [&tileChanges] { ++tileChanges; });

    // An edit of the running workout installs a new player while the old one is still being disposed of,
    // and the old one says nothing more.
    const std::unique_ptr<WorkoutPlayer> retired = std::move(player);
    makePlayer(workoutOfKinds(listOf(pagedExercise("A"))));
    shown.onWorkoutChanged();
    EXPECT_EQ(tileChanges, 1);
    EXPECT_EQ(overview.tiles().size(), 1) << "the removed exercise leaves the overview";
    EXPECT_EQ(overview.exerciseCountText(), "1 Exercise");
}

TEST_F(WorkoutPageTest, BarAndFinishedTimesRunOnTheTicksAndTheBarTakesTheOverviewsWays)
{
    makePlayer(workoutOfKinds(listOf(pagedExercise("A"))));
    WorkoutPageViewModel &shown = page();
    QSignalSpy bar(shown.appBar(), &WorkoutPlayerAppBarViewModel::changed);
    QSignalSpy pagerSheet(shown.pagerControls()->finishedSheet(), &FinishedWorkoutBottomSheetModel::durationChanged);
    QSignalSpy stripSheet(shown.stripControls()->finishedSheet(), &FinishedWorkoutBottomSheetModel::durationChanged);
    QSignalSpy strip(shown.stripControls(), &WorkoutControlsViewModel::durationChanged);
    tickAll();
    EXPECT_EQ(bar.count(), 1);
    EXPECT_EQ(pagerSheet.count(), 1);
    EXPECT_EQ(stripSheet.count(), 1);
    EXPECT_EQ(strip.count(), 1);

    events.clear();
    shown.appBar()->goBack();
    const int announced = workoutAnnouncements;
    shown.appBar()->openSettings();
    QCoreApplication::processEvents();
    EXPECT_EQ(events, (std::vector<std::string>{"back", "settings"}));
    // Back from the settings, the player views read them again.
    EXPECT_GT(workoutAnnouncements, announced);
}

// ---- The page controllers ------------------------------------------------------------------------------------

TEST_F(WorkoutPageTest, ARegisteredControllerTakesThePlayersMovesAndLetsGoWhenItCloses)
{
    makePlayer(workoutOfKinds(listOf(pagedExercise("A"), pagedExercise("B"))));
    auto first = std::make_unique<PlayerPageController>();
    QSignalSpy moves(first.get(), &PlayerPageController::moveRequested);
    first->setWorkoutPlayer(player.get());
    EXPECT_FALSE(first->isRegistered());
    first->setRegistered(true);
    ASSERT_TRUE(first->isRegistered());

    player->goToSet(base(1));
    player->jumpToCurrentExercise();
    ASSERT_FALSE(moves.isEmpty());
    EXPECT_EQ(moves.last().at(0).toInt(), 1);

    // A newer pager takes over; the older one closing leaves it in place.
    PlayerPageController second;
    second.setWorkoutPlayer(player.get());
    second.setRegistered(true);
    first.reset();
    EXPECT_EQ(player->scrollController(), &second);

    second.setRegistered(false);
    EXPECT_EQ(player->scrollController(), nullptr);
    second.setRegistered(true);
    {
        PlayerPageController closing;
        closing.setWorkoutPlayer(player.get());
        closing.setRegistered(true);
    }
    // The closed pager is gone from the player: its moves reach nothing instead of a dead controller.
    EXPECT_EQ(player->scrollController(), nullptr);
    player->jumpToCurrentExercise();
}

} // namespace
