#include "components/pages/statistics-page/all-logged-exercises.view-model.h"
#include "components/pages/statistics-page/logged-exercises-section.view-model.h"
#include "components/pages/statistics-page/statistics-page.view-model.h"

#include "support/statistics-fixture.h"
#include "support/future-results.h"

#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;
using movara::statistics::PresetStatisticsRows;

namespace {

class StatisticsPageTest : public ::testing::Test {
protected:
    StatisticsStateFixture fixture;
    std::vector<std::string> opened;
    std::vector<std::shared_ptr<QPromise<bool>>> historyPages;
    bool historyFails = false;

    std::shared_ptr<statistics::ExerciseEntriesState> loadedState()
    {
        std::shared_ptr<statistics::ExerciseEntriesState> state = fixture.makeState();
        state->init();
        drainEvents();
        return state;
    }

    PresetStatisticsRows::OpenStatistics openStatistics()
    {
        return [this](const std::string &presetId, std::shared_ptr<const ExercisePreset> preset,
                      const std::optional<std::string> &uid) {
            opened.push_back(presetId + "|" + (preset ? preset->name : "-") + "|" + uid.value_or("me"));
        };
    }

    std::unique_ptr<statistics::StatisticsPageViewModel> page(std::shared_ptr<statistics::ExerciseEntriesState> state)
    {
        statistics::StatisticsPageViewModel::Services s;
        s.signedInUid = [this] { return fixture.signedIn; };
        s.isFemale = [] { return false; };
        s.loadRecentWorkouts = [this](const std::string &) {
            if (historyFails)
                return QtFuture::makeExceptionalFuture<bool>(std::make_exception_ptr(std::runtime_error("offline")));
            auto promise = std::make_shared<QPromise<bool>>();
            promise->start();
            historyPages.push_back(promise);
            return promise->future();
        };
        s.loggedExercises.presets = &fixture.presets;
        s.loggedExercises.openStatistics = openStatistics();
        return std::make_unique<statistics::StatisticsPageViewModel>(std::move(state), std::move(s));
    }

    /// Logs each preset in its own workouts: entries[i] entries of sets[i] sets in all.
    void logPresets(const std::vector<std::pair<int, int>> &entriesAndSets)
    {
        int workout = 0;
        for (std::size_t i = 0; i < entriesAndSets.size(); ++i) {
            const std::string id = "p" + std::to_string(i);
            fixture.presets.cached[id] = StatisticsStateFixture::preset(id);
            const auto [entries, sets] = entriesAndSets[i];
            for (int e = 0; e < entries; ++e) {
                const int count = sets / entries + (e < sets % entries ? 1 : 0);
                ++workout;
                fixture.addWorkout("w" + std::to_string(workout), kStatisticsNow - workout * 3600'000,
                                   {statisticsEntry(id + "-" + std::to_string(e), id, count)});
            }
        }
    }

    static std::vector<std::string> idsOf(const PresetStatisticsRows &rows)
    {
        std::vector<std::string> ids;
        for (int i = 0; i < rows.rowCount(); ++i)
            ids.push_back(rows.data(rows.index(i), PresetStatisticsRows::PresetIdRole).toString().toStdString());
        return ids;
    }
};

TEST_F(StatisticsPageTest, TheSectionShowsFiveOfSevenWithTheCountOfTheOthers)
{
    logPresets({{7, 7}, {6, 6}, {5, 5}, {4, 4}, {3, 3}, {2, 2}, {1, 1}});
    auto model = page(loadedState());
    statistics::LoggedExercisesSectionViewModel &section = *model->loggedExercises();
    EXPECT_TRUE(section.hasRows());
    EXPECT_EQ(idsOf(*section.rows()), (std::vector<std::string>{"p0", "p1", "p2", "p3", "p4"}));
    EXPECT_EQ(section.moreText(), "2 more exercises logged");
    EXPECT_EQ(section.viewAllText(), "View all (7)");
    EXPECT_EQ(section.headerText(), "Most frequently logged exercises in the last 1 Month");
}

TEST_F(StatisticsPageTest, TheSearchOpensThePickedExercisesStatisticsAndAVariantsUnderItsParent)
{
    ExercisePreset plain;
    plain.id = "bench";
    plain.name = "Bench Press";
    ExercisePreset variant;
    variant.id = "bench-close";
    variant.name = "Close Grip Bench Press";
    variant.parentPresetId = "bench";
    ExercisePreset copy;
    copy.id = "copy-1";
    copy.name = "My Row";
    copy.presetId = "row";
    std::vector<std::optional<ExercisePreset>> picks{plain, variant, copy, std::nullopt};
    QStringList titles;
    statistics::LoggedExercisesSectionViewModel::Services s;
    s.presets = &fixture.presets;
    s.openStatistics = openStatistics();
    s.pickPreset = [&](const QString &title) {
        titles.append(title);
        const std::optional<ExercisePreset> pick = picks.front();
        picks.erase(picks.begin());
        return QtFuture::makeReadyFuture(pick);
    };
    statistics::LoggedExercisesSectionViewModel section(loadedState(), std::move(s));
    for (int i = 0; i < 4; ++i) {
        section.search();
        drainEvents();
    }
    // A variant's statistics are its parent's, which the page loads by id; leaving the picker opens nothing.
    EXPECT_EQ(opened, (std::vector<std::string>{"bench|Bench Press|me", "bench|-|me", "row|My Row|me"}));
    EXPECT_EQ(titles, QStringList(4, "Select Exercise"));
}

TEST_F(StatisticsPageTest, NothingLoggedLeavesOnlyTheEmptyLine)
{
    auto state = loadedState();
    auto model = page(state);
    EXPECT_FALSE(model->loggedExercises()->hasRows());
    EXPECT_TRUE(model->loggedExercises()->showsNothingLogged());
    EXPECT_EQ(model->loggedExercises()->cardioText(), "");
    EXPECT_EQ(model->loggedExercises()->moreText(), "");
    statistics::AllLoggedExercisesViewModel all(state, &fixture.presets, openStatistics());
    EXPECT_EQ(all.rows()->count(), 0);
    EXPECT_EQ(all.summaryText(),
              "0 different exercises logged with a total of 0 sets completed over 0 workouts completed");
}

TEST_F(StatisticsPageTest, CardioWorkoutsOfTheFrameAreNamedInPlaceOfTheEmptyLine)
{
    for (const auto &[id, km] : {std::pair{"ride1", 0.95}, std::pair{"ride2", 2.1}}) {
        fixture.addWorkout(id, kStatisticsNow - 3600'000, {});
        WorkoutThread &ride = fixture.history.back();
        ride.workoutType = WorkoutType::CARDIO;
        ride.workout->distance = km;
    }
    fixture.addWorkout("old ride", kStatisticsNow - 100 * kStatisticsDayMs, {});
    fixture.history.back().workoutType = WorkoutType::CARDIO;
    auto model = page(loadedState());
    statistics::LoggedExercisesSectionViewModel &section = *model->loggedExercises();
    EXPECT_FALSE(section.hasRows());
    EXPECT_FALSE(section.showsNothingLogged());
    EXPECT_EQ(section.cardioText(), "2 cardio workouts over 3.05 km in the last 1 Month");
}

TEST_F(StatisticsPageTest, TheSectionRanksByEntriesAndTheFullListBySets)
{
    logPresets({{2, 10}, {3, 6}});
    auto state = loadedState();
    auto model = page(state);
    EXPECT_EQ(idsOf(*model->loggedExercises()->rows()), (std::vector<std::string>{"p1", "p0"}));
    statistics::AllLoggedExercisesViewModel all(state, &fixture.presets, openStatistics());
    EXPECT_EQ(idsOf(*all.rows()), (std::vector<std::string>{"p0", "p1"}));
    EXPECT_EQ(all.summaryText(),
              "2 different exercises logged with a total of 16 sets completed over 5 workouts completed");
    EXPECT_EQ(all.rows()->data(all.rows()->index(0), PresetStatisticsRows::CountsTextRole).toString(),
              "10 sets, 2 exercise entries");
}

TEST_F(StatisticsPageTest, TheFullListChangesTheFrameOfTheWholeState)
{
    logPresets({{1, 2}});
    fixture.addWorkout("old", kStatisticsNow - 100 * kStatisticsDayMs, {statisticsEntry("old", "p0", 3)});
    auto state = loadedState();
    auto model = page(state);
    statistics::AllLoggedExercisesViewModel all(state, &fixture.presets, openStatistics());
    all.chooseTimeFrame(-1);
    EXPECT_EQ(state->selectedTimeFrameIndex(), 1) << "no choice changes nothing";
    all.chooseTimeFrame(3);
    drainEvents();
    EXPECT_EQ(state->selectedTimeFrameIndex(), 3);
    EXPECT_EQ(all.rows()->data(all.rows()->index(0), PresetStatisticsRows::CountsTextRole).toString(),
              "5 sets, 2 exercise entries");
    EXPECT_EQ(model->loggedExercises()->headerText(), "Most frequently logged exercises in the last 6 Months");
}

TEST_F(StatisticsPageTest, RowsShowCachedLoadingAndMissingPresets)
{
    fixture.presets.cached["cached"] = StatisticsStateFixture::preset("cached");
    fixture.presets.stored["slow"] = StatisticsStateFixture::preset("slow");
    fixture.presets.held = {"slow", "gone"};
    auto state = fixture.makeState();
    PresetStatisticsRows rows(&fixture.presets, openStatistics());
    rows.setRows({{"cached", nullptr, 3, 1, std::nullopt},
                  {"slow", std::make_shared<BaseExerciseWorkout>(statisticsEntry("e", "slow", 2)), 2, 1, std::nullopt},
                  {"gone", nullptr, 1, 1, std::string("client")}},
                 *state);
    EXPECT_EQ(rows.lookAt(0), PresetStatisticsRows::Look::Shown);
    EXPECT_EQ(rows.lookAt(1), PresetStatisticsRows::Look::Placeholder) << "the entry's look while the preset loads";
    EXPECT_EQ(rows.data(rows.index(1), PresetStatisticsRows::NameRole).toString(), "Exercise slow");
    EXPECT_EQ(rows.lookAt(2), PresetStatisticsRows::Look::Waiting);

    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    fixture.presets.release("slow");
    fixture.presets.release("gone");
    drainEvents();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(rows.lookAt(1), PresetStatisticsRows::Look::Shown);
    EXPECT_EQ(rows.data(rows.index(1), PresetStatisticsRows::NameRole).toString(), "Preset slow");
    EXPECT_EQ(rows.lookAt(2), PresetStatisticsRows::Look::NotFound);
    EXPECT_EQ(rows.data(rows.index(2), PresetStatisticsRows::NotFoundTextRole).toString(), "gone not found");

    rows.open(1);
    rows.open(2);
    EXPECT_EQ(opened, (std::vector<std::string>{"slow|Preset slow|me", "gone|-|client"}));
}

TEST_F(StatisticsPageTest, ARowOpensItsPresetEvenWhenOpeningTakesTheRowsAway)
{
    // Opening a preset's page closes the sheet that lists the rows, and the sheet's close empties them at once.
    auto state = fixture.makeState();
    const std::string presetId = "a-preset-whose-id-is-longer-than-a-short-string";
    const std::string uid = "a-client-whose-id-is-longer-than-a-short-string";
    std::unique_ptr<PresetStatisticsRows> rows;
    rows = std::make_unique<PresetStatisticsRows>(
        &fixture.presets, [&](const std::string &opened, std::shared_ptr<const ExercisePreset>, const std::optional<std::string> &forUid) {
            rows->setRows({}, *state);
            this->opened.push_back(opened + "|" + forUid.value_or("me"));
        });
    rows->setRows({{presetId, nullptr, 1, 1, uid}}, *state);
    rows->open(0);
    EXPECT_EQ(opened, (std::vector<std::string>{presetId + "|" + uid}));
}

TEST_F(StatisticsPageTest, ARowOfEntriesWithoutALevelShowsTheRepsImprovement)
{
    const auto preset = StatisticsStateFixture::preset("p");
    fixture.presets.cached["p"] = preset;
    fixture.addWorkout("w1", kStatisticsNow - 3600'000, {statisticsEntry("a", "p", 2, 8)});
    fixture.addWorkout("w2", kStatisticsNow - 7200'000, {statisticsEntry("b", "p", 2, 10)});
    auto model = page(loadedState());
    const PresetStatisticsRows &rows = *model->loggedExercises()->rows();
    EXPECT_EQ(rows.data(rows.index(0), PresetStatisticsRows::ImprovementsRole).toStringList(),
              QStringList{"+2.0 \u00f8" + QString::fromStdString(preset->getMetric())});
}

TEST_F(StatisticsPageTest, ScrollingNearTheEndLoadsOnePageOnce)
{
    auto model = page(loadedState());
    QSignalSpy loading(model.get(), &statistics::StatisticsPageViewModel::loadingMoreChanged);
    model->scrolled(1000, 899);
    EXPECT_TRUE(historyPages.empty()) << "101 pixels from the end";
    model->scrolled(1000, 901);
    model->scrolled(1000, 990);
    model->scrolled(1000, 1000);
    ASSERT_EQ(historyPages.size(), 1u);
    EXPECT_TRUE(model->isLoadingMore());

    historyPages[0]->addResult(true);
    historyPages[0]->finish();
    drainEvents();
    EXPECT_FALSE(model->isLoadingMore());
    model->scrolled(1000, 1000);
    EXPECT_EQ(historyPages.size(), 1u) << "after an empty page the end is reached";
    EXPECT_EQ(loading.count(), 2);
}

TEST_F(StatisticsPageTest, AFailedHistoryPageLetsTheNextScrollTryAgain)
{
    auto model = page(loadedState());
    historyFails = true;
    model->scrolled(1000, 950);
    drainEvents();
    EXPECT_FALSE(model->isLoadingMore());
    EXPECT_EQ(model->loadMoreError(), "offline");
    historyFails = false;
    model->scrolled(1000, 960);
    EXPECT_EQ(historyPages.size(), 1u);
    EXPECT_EQ(model->loadMoreError(), "");
}

TEST_F(StatisticsPageTest, ReturningToTheTabRefetchesWithoutThePlaceholders)
{
    logPresets({{1, 2}});
    auto state = loadedState();
    auto model = page(state);
    fixture.addWorkout("new", kStatisticsNow - 60'000, {statisticsEntry("n", "p0", 4)});
    // The new workout lies inside the loaded range, so it comes through the next read only after a refresh;
    // the refetch itself recounts what is loaded, and is heard only once it completes.
    std::vector<bool> loadingWhenHeard;
    QObject::connect(model.get(), &statistics::StatisticsPageViewModel::changed, model.get(),
                     [&] { loadingWhenHeard.push_back(model->isLoading()); });
    model->tabReturned();
    drainEvents();
    EXPECT_EQ(loadingWhenHeard, std::vector<bool>{false});

    fixture.holdRangeReads = true;
    state->setSelectedTimeFrameIndex(2);
    loadingWhenHeard.clear();
    model->tabReturned();
    EXPECT_EQ(fixture.rangeReads.size(), 2u) << "while loading nothing more is started";
    EXPECT_TRUE(loadingWhenHeard.empty());
}

TEST_F(StatisticsPageTest, TheFirstLoadReadsTheFrameOnceThoughTheTabIsShownBeforeTheRecentWorkoutsCame)
{
    logPresets({{2, 4}});
    fixture.holdRecentLoads = true;
    fixture.holdRangeReads = true;
    std::shared_ptr<statistics::ExerciseEntriesState> state = fixture.makeState();
    state->init();
    auto model = page(state);
    // The tab shell shows the tab while the recent workouts are still on their way.
    model->tabReturned();
    drainEvents();
    ASSERT_EQ(fixture.heldRecentLoads.size(), 1u);
    fixture.heldRecentLoads.front()->addResult(fixture.newestFirst());
    fixture.heldRecentLoads.front()->finish();
    drainEvents();
    EXPECT_TRUE(model->isLoading());
    ASSERT_EQ(fixture.rangeReads.size(), 1u) << "one read of the frame, not one per start";

    fixture.releaseRangeRead(0);
    EXPECT_FALSE(model->isLoading());
    EXPECT_EQ(state->totalSets(), 4);
    EXPECT_EQ(state->workoutThreads().size(), 2u);
}

TEST_F(StatisticsPageTest, HasLoadedOnceTheFirstLoadEndedAndStaysSoWhileTheFrameLoadsAgain)
{
    // A view made over what has loaded is made once; one made before would be made again when the counts come.
    logPresets({{2, 4}});
    fixture.holdRangeReads = true;
    std::shared_ptr<statistics::ExerciseEntriesState> state = fixture.makeState();
    auto model = page(state);
    state->init();
    drainEvents();
    EXPECT_FALSE(model->hasLoaded()) << "the first load runs";
    fixture.releaseRangeRead(0);
    EXPECT_TRUE(model->hasLoaded());
    state->setSelectedTimeFrameIndex(2);
    drainEvents();
    EXPECT_TRUE(model->isLoading());
    EXPECT_TRUE(model->hasLoaded()) << "another frame loads behind the shown one";

    fixture.failRangeRead = "unavailable";
    std::shared_ptr<statistics::ExerciseEntriesState> failing = fixture.makeState();
    auto failed = page(failing);
    failing->init();
    drainEvents();
    EXPECT_TRUE(failed->hasLoaded()) << "a failed load ended too: the views show its error";
}

TEST_F(StatisticsPageTest, AFailedLoadShowsItsErrorAndTheRetryLoads)
{
    logPresets({{1, 2}});
    fixture.failRangeRead = "unavailable";
    auto state = loadedState();
    auto model = page(state);
    EXPECT_FALSE(model->isLoading());
    EXPECT_TRUE(model->hasError());
    EXPECT_EQ(model->errorText(), "unavailable");
    model->retry();
    drainEvents();
    EXPECT_FALSE(model->hasError());
    EXPECT_TRUE(model->loggedExercises()->hasRows());
}

TEST(StatisticsOverviewLayout, StacksBelow992)
{
    EXPECT_FALSE(statistics::StatisticsPageViewModel::sideBySide(991));
    EXPECT_TRUE(statistics::StatisticsPageViewModel::sideBySide(992));
}

} // namespace
