#include "components/pages/statistics-page/exercise-entries.state.h"

#include "support/statistics-fixture.h"
#include "support/future-results.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;
using movara::statistics::ExerciseEntriesState;
using movara::statistics::TrainedStretchedFilter;

namespace {

class ExerciseEntriesStateTest : public ::testing::Test {
protected:
    StatisticsStateFixture fixture;

    /// A state whose first load has completed.
    std::unique_ptr<ExerciseEntriesState> loaded()
    {
        auto state = fixture.makeState();
        state->init();
        drainEvents();
        return state;
    }

    static double countOf(const anatomy::MuscleGroupVolume &volume, const std::string &name)
    {
        const auto found = volume.find(name);
        return found == volume.end() ? 0 : found->second;
    }
};

TEST_F(ExerciseEntriesStateTest, AsksForTheFramesPresetsBesideTheirExercises)
{
    fixture.presets.stored["p"] = StatisticsStateFixture::preset("p");
    fixture.addWorkout("w1", kStatisticsNow - kStatisticsDayMs, {statisticsEntry("e1", "p", 3)});
    ExerciseSummaryEntry summary;
    summary.presetId = "p";
    summary.completedSets = 3;
    fixture.history.back().exerciseSummary = std::vector<ExerciseSummaryEntry>{summary};
    fixture.holdExerciseReads = true;
    auto state = fixture.makeState();
    state->init();
    drainEvents();
    ASSERT_EQ(fixture.heldExerciseReads.size(), 1u);
    EXPECT_EQ(fixture.presets.fetched, std::vector<std::string>{"p"}) << "while the exercises are on their way";
    EXPECT_TRUE(state->isLoading());

    auto &[threads, read] = fixture.heldExerciseReads.front();
    read->addResult(threads);
    read->finish();
    drainEvents();
    EXPECT_FALSE(state->isLoading());
    EXPECT_EQ(state->totalSets(), 3);
    EXPECT_EQ(fixture.presets.fetched, std::vector<std::string>{"p"}) << "asked for once";
}

TEST_F(ExerciseEntriesStateTest, AsksForTheFramesPresetsTogether)
{
    ExerciseSummaryEntry summary;
    summary.completedSets = 2;
    for (const auto &[workout, presetIds] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"w1", {"p", "q"}}, {"w2", {"r", "p"}}}) {
        std::vector<BaseExerciseWorkout> entries;
        std::vector<ExerciseSummaryEntry> summaries;
        for (const std::string &id : presetIds) {
            fixture.presets.stored[id] = StatisticsStateFixture::preset(id);
            entries.push_back(statisticsEntry(workout + id, id, 2));
            summary.presetId = id;
            summaries.push_back(summary);
        }
        fixture.addWorkout(workout, kStatisticsNow - kStatisticsDayMs, entries);
        fixture.history.back().exerciseSummary = summaries;
    }
    auto state = loaded();
    EXPECT_EQ(fixture.presets.askedTogether, (std::vector<std::vector<std::string>>{{"p", "q", "r"}}));
    EXPECT_EQ(fixture.presets.fetched, (std::vector<std::string>{"p", "q", "r"}));
    EXPECT_EQ(state->totalSets(), 8);
}

TEST_F(ExerciseEntriesStateTest, CountsFromTheEntriesWhileTheirPresetsAreOnTheirWay)
{
    // The preset has been given a second group since the workout was logged.
    fixture.presets.stored["p"] = StatisticsStateFixture::preset("p", {"Chest", "Triceps"});
    fixture.presets.held = {"p"};
    BaseExerciseWorkout entry = statisticsEntry("e1", "p", 3);
    entry.muscleGroups = std::vector<std::string>{"Chest"};
    fixture.addWorkout("w1", kStatisticsNow - kStatisticsDayMs, {entry});
    auto state = fixture.makeState();
    QSignalSpy announced(state.get(), &ExerciseEntriesState::changed);
    state->init();
    drainEvents();
    ASSERT_EQ(fixture.presets.pending.count("p"), 1u);
    EXPECT_TRUE(state->isLoading());
    EXPECT_TRUE(state->entries().has_value());
    EXPECT_GE(announced.count(), 1) << "the views are told while the preset is on its way";
    EXPECT_EQ(state->totalSets(), 3);
    EXPECT_EQ(countOf(state->primaryMuscleGroupSets(), "Chest"), 3);
    EXPECT_EQ(countOf(state->primaryMuscleGroupSets(), "Triceps"), 0);

    fixture.presets.release("p");
    drainEvents();
    EXPECT_FALSE(state->isLoading());
    EXPECT_EQ(state->totalSets(), 3);
    EXPECT_EQ(countOf(state->primaryMuscleGroupSets(), "Triceps"), 3) << "counted again from the preset";
    EXPECT_EQ(fixture.presets.fetched, std::vector<std::string>{"p"});
}

struct MuscleGroupCountCase {
    const char *name;
    std::vector<std::string> primary;
    std::vector<std::string> primaryStretched;
    TrainedStretchedFilter filter;
    std::map<std::string, double> primaryCounts;
    std::map<std::string, double> stretchedCounts;
};

class ExerciseEntriesMuscleGroups : public ::testing::TestWithParam<MuscleGroupCountCase> {};

TEST_P(ExerciseEntriesMuscleGroups, CountEachListedGroupAndItsSynonymsOnce)
{
    const MuscleGroupCountCase &c = GetParam();
    StatisticsStateFixture fixture;
    fixture.presets.cached["p"] = StatisticsStateFixture::preset("p", c.primary, c.primaryStretched);
    fixture.addWorkout("w1", kStatisticsNow - kStatisticsDayMs, {statisticsEntry("e1", "p", 3)});
    auto state = fixture.makeState();
    state->setTrainedStretchedFilter(c.filter);
    state->init();
    drainEvents();

    EXPECT_EQ(state->primaryMuscleGroupSets(), anatomy::MuscleGroupVolume(c.primaryCounts.begin(), c.primaryCounts.end()));
    EXPECT_EQ(state->primaryStretchedMuscleGroupSets(),
              anatomy::MuscleGroupVolume(c.stretchedCounts.begin(), c.stretchedCounts.end()));
    // Totals and the per-preset counts are the same under every filter.
    EXPECT_EQ(state->totalSets(), 3);
    EXPECT_EQ(state->exerciseCount(), 1);
    EXPECT_EQ(state->presetSetCounts().value("p"), 3);
    EXPECT_EQ(state->presetEntryCounts().value("p"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    , ExerciseEntriesMuscleGroups,
    ::testing::Values(
        MuscleGroupCountCase{"GeneralName", {"Chest"}, {}, TrainedStretchedFilter::ALL,
                             {{"Chest", 3}, {"Upper Chest", 3}, {"Lower Chest", 3}}, {}},
        MuscleGroupCountCase{"ListedSynonymNotDoubled", {"Chest", "Upper Chest"}, {}, TrainedStretchedFilter::ALL,
                             {{"Chest", 3}, {"Upper Chest", 3}, {"Lower Chest", 3}}, {}},
        MuscleGroupCountCase{"StretchedSynonymsAlwaysAdded", {}, {"Calf", "Calf (Soleus)"}, TrainedStretchedFilter::ALL, {},
                             {{"Calf", 3}, {"Calf (Gastrocnemius)", 3}, {"Calf (Soleus)", 6}}},
        MuscleGroupCountCase{"StretchedFilterLeavesTrainedEmpty", {"Chest"}, {"Hamstrings"},
                             TrainedStretchedFilter::STRETCHED, {}, {{"Hamstrings", 3}}},
        MuscleGroupCountCase{"TrainedFilterLeavesStretchedEmpty", {"Biceps"}, {"Hamstrings"},
                             TrainedStretchedFilter::TRAINED, {{"Biceps", 3}}, {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ExerciseEntriesStateTest, EntriesWithoutCompletedSetsAndWarmUpsCountNothing)
{
    fixture.presets.cached["p"] = StatisticsStateFixture::preset("p", {"Biceps"});
    BaseExerciseWorkout warmUp = statisticsEntry("warm", "p", 2);
    warmUp.isWarmup = true;
    BaseExerciseWorkout open = statisticsEntry("open", "p", 0);
    open.sets.push_back(ExerciseSet()); // no count: not completed
    // A preset that neither the cache nor the back end has counts with the entry's own lists.
    BaseExerciseWorkout uncached = statisticsEntry("own", "gone", 2);
    uncached.muscleGroups = std::vector<std::string>{"Triceps"};
    fixture.addWorkout("w1", kStatisticsNow - kStatisticsDayMs, {warmUp, open, uncached});

    auto state = loaded();
    ASSERT_TRUE(state->entries());
    EXPECT_EQ(state->entries()->size(), 2u) << "the warm-up never becomes an entry";
    EXPECT_EQ(state->totalSets(), 2);
    EXPECT_EQ(state->exerciseCount(), 1);
    EXPECT_FALSE(state->presetEntryCounts().contains("p"));
    EXPECT_EQ(state->primaryMuscleGroupSets(), (anatomy::MuscleGroupVolume{{"Triceps", 2}}));
    EXPECT_EQ(state->workoutCount(), 1);
}

TEST_F(ExerciseEntriesStateTest, TimeFramesBoundTheCountedEntries)
{
    fixture.presets.cached["p"] = StatisticsStateFixture::preset("p", {"Biceps"});
    // Exactly seven days ago is outside "7 Days"; a millisecond later is inside.
    fixture.addWorkout("edge", kStatisticsNow - 7 * kStatisticsDayMs, {statisticsEntry("a", "p", 1)});
    fixture.addWorkout("inside", kStatisticsNow - 7 * kStatisticsDayMs + 1, {statisticsEntry("b", "p", 2)});
    fixture.addWorkout("old", kStatisticsNow - 400 * kStatisticsDayMs, {statisticsEntry("c", "p", 4)});
    auto state = loaded();

    state->setSelectedTimeFrameIndex(0);
    drainEvents();
    EXPECT_EQ(state->totalSets(), 2);
    EXPECT_EQ(state->selectedTimeFrameText(), "in the last 7 Days");

    state->setSelectedTimeFrameIndex(5);
    drainEvents();
    EXPECT_EQ(state->timeFrameBound(5), 0);
    EXPECT_EQ(state->selectedTimeFrameDescription(), std::nullopt);
    EXPECT_EQ(state->selectedTimeFrameText(), "");
    EXPECT_EQ(state->totalSets(), 7);
    EXPECT_EQ(fixture.rangeReads.back().lower, 0) << "All loads the whole history";
}

TEST_F(ExerciseEntriesStateTest, TheHistoryLoadsOncePerRange)
{
    fixture.addWorkout("w1", kStatisticsNow - kStatisticsDayMs, {statisticsEntry("a", "p", 1)});
    auto state = loaded();
    ASSERT_EQ(fixture.rangeReads.size(), 1u);
    const int64_t month = state->timeFrameBound(1);
    EXPECT_EQ(fixture.rangeReads[0].lower, month);

    state->setSelectedTimeFrameIndex(0);
    drainEvents();
    EXPECT_EQ(fixture.rangeReads.size(), 1u) << "a shorter frame is loaded already";

    state->setSelectedTimeFrameIndex(2);
    drainEvents();
    ASSERT_EQ(fixture.rangeReads.size(), 2u);
    EXPECT_EQ(fixture.rangeReads[1].upper, month) << "only the older part is loaded";
    EXPECT_EQ(fixture.rangeReads[1].lower, state->timeFrameBound(2));
    EXPECT_EQ(state->loadedFrom(), state->timeFrameBound(2));
}

TEST_F(ExerciseEntriesStateTest, AFailedLoadEndsLoadingKeepsTheCountsAndARetryLoads)
{
    fixture.addWorkout("w1", kStatisticsNow - kStatisticsDayMs, {statisticsEntry("a", "p", 3)});
    fixture.addWorkout("w2", kStatisticsNow - 60 * kStatisticsDayMs, {statisticsEntry("b", "p", 5)});
    auto state = loaded();
    ASSERT_EQ(state->totalSets(), 3);

    fixture.failRangeRead = "the back end is unavailable";
    QSignalSpy changed(state.get(), &ExerciseEntriesState::changed);
    state->setSelectedTimeFrameIndex(2);
    drainEvents();
    EXPECT_FALSE(state->isLoading());
    EXPECT_EQ(state->loadError(), "the back end is unavailable");
    EXPECT_GE(changed.count(), 2) << "loading and its failure are both announced";
    EXPECT_EQ(state->workoutCount(), 1) << "the counts of the last good load stay";

    settled(state->fetchEntries());
    EXPECT_TRUE(state->loadError().isEmpty());
    EXPECT_EQ(state->totalSets(), 8);
    EXPECT_EQ(state->workoutCount(), 2);
}

TEST_F(ExerciseEntriesStateTest, ASupersededLoadFinishingLateChangesNothing)
{
    fixture.addWorkout("recent", kStatisticsNow - kStatisticsDayMs, {statisticsEntry("a", "p", 1)});
    fixture.addWorkout("older", kStatisticsNow - 200 * kStatisticsDayMs, {statisticsEntry("b", "p", 9)});
    fixture.holdRangeReads = true;
    auto state = fixture.makeState();
    state->setSelectedTimeFrameIndex(4); // the year: a slow read
    state->setSelectedTimeFrameIndex(0); // then the week
    drainEvents();
    ASSERT_EQ(fixture.rangeReads.size(), 2u);

    fixture.releaseRangeRead(1);
    EXPECT_EQ(state->totalSets(), 1);
    EXPECT_FALSE(state->isLoading());
    fixture.releaseRangeRead(0);
    EXPECT_EQ(state->totalSets(), 1) << "the year's late answer does not replace the week";
    EXPECT_EQ(state->entries()->size(), 1u);
    EXPECT_FALSE(state->isLoading());
}

TEST_F(ExerciseEntriesStateTest, ResetBlanksTheCountsButKeepsTheHistory)
{
    fixture.presets.cached["p"] = StatisticsStateFixture::preset("p", {"Chest"});
    fixture.addWorkout("w1", kStatisticsNow - kStatisticsDayMs, {statisticsEntry("a", "p", 2)});
    auto state = loaded();
    state->selectMuscleGroup("Chest");
    state->setTrainedStretchedFilter(TrainedStretchedFilter::TRAINED);
    const auto loadedFrom = state->loadedFrom();
    QSignalSpy changed(state.get(), &ExerciseEntriesState::changed);

    state->reset();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(state->entries());
    EXPECT_FALSE(state->totalSets());
    EXPECT_FALSE(state->exerciseCount());
    EXPECT_FALSE(state->workoutCount());
    EXPECT_TRUE(state->primaryMuscleGroupSets().empty());
    EXPECT_TRUE(state->presetSetCounts().empty());
    EXPECT_FALSE(state->selectedMuscleGroup());
    EXPECT_EQ(state->selectedTimeFrameIndex(), 0);
    EXPECT_EQ(state->loadedFrom(), loadedFrom);
    EXPECT_EQ(state->workoutThreads().size(), 1u);
    EXPECT_EQ(state->trainedStretchedFilter(), TrainedStretchedFilter::TRAINED);
}

TEST_F(ExerciseEntriesStateTest, RefreshLoadsTheJustFinishedWorkout)
{
    fixture.addWorkout("w1", kStatisticsNow - kStatisticsDayMs, {statisticsEntry("a", "p", 2)});
    auto state = loaded();
    fixture.now += 60'000;
    fixture.addWorkout("finished", fixture.now - 1000, {statisticsEntry("b", "p", 4)});

    settled(state->refresh());
    drainEvents();
    EXPECT_EQ(fixture.recentLoads, 2);
    EXPECT_EQ(state->totalSets(), 6);
    EXPECT_EQ(state->workoutCount(), 2);
}

struct FrameBesideRecentCase {
    const char *name;
    std::optional<std::string> client;
};

class ExerciseEntriesFrameBesideRecent : public ::testing::TestWithParam<FrameBesideRecentCase> {};

// The frame is read beside the recent workouts: it counts before they answer, and their answer reads it no
// second time. A client's page, which shows no timeline, does not ask for them at all.
TEST_P(ExerciseEntriesFrameBesideRecent, TheFrameIsReadBesideTheRecentWorkouts)
{
    const FrameBesideRecentCase &c = GetParam();
    StatisticsStateFixture fixture;
    fixture.signedIn = "me";
    fixture.presets.cached["p"] = StatisticsStateFixture::preset("p", {"Biceps"});
    fixture.addWorkout("w1", kStatisticsNow - kStatisticsDayMs, {statisticsEntry("a", "p", 3)}, c.client.value_or("me"));
    auto services = fixture.services();
    auto recent = std::make_shared<QPromise<std::vector<WorkoutThread>>>();
    recent->start();
    int recentAsked = 0;
    services.fetchWorkoutThreadsBefore = [recent, &recentAsked](const std::string &, int64_t, int64_t) {
        ++recentAsked;
        return recent->future();
    };
    ExerciseEntriesState state(std::move(services), c.client);
    state.init();
    drainEvents();

    EXPECT_EQ(recentAsked, c.client ? 0 : 1);
    EXPECT_EQ(fixture.rangeReads.size(), 1u);
    EXPECT_EQ(state.totalSets(), 3);

    recent->addResult(fixture.newestFirst());
    recent->finish();
    drainEvents();
    EXPECT_EQ(fixture.rangeReads.size(), 1u) << "the frame is read once";
    EXPECT_EQ(state.totalSets(), 3);
    EXPECT_EQ(state.workoutCount(), 1);
    EXPECT_EQ(state.isLoadingFlag(), false);
}

INSTANTIATE_TEST_SUITE_P(, ExerciseEntriesFrameBesideRecent,
                         ::testing::Values(FrameBesideRecentCase{"Client", std::string("client")},
                                           FrameBesideRecentCase{"OwnPage", std::nullopt}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ExerciseEntriesStateTest, NobodySignedInLoadsNothing)
{
    fixture.signedIn.reset();
    auto state = loaded();
    EXPECT_FALSE(state->isLoadingFlag());
    EXPECT_TRUE(fixture.rangeReads.empty());
    EXPECT_TRUE(settled(state->loadRecentWorkouts()));
    EXPECT_TRUE(settled(state->fetchExerciseEntriesWithVideos()));
}

TEST_F(ExerciseEntriesStateTest, UpdateEntryReplacesOrAppendsAndAlwaysNotifies)
{
    auto blank = fixture.makeState();
    QSignalSpy blankChanged(blank.get(), &ExerciseEntriesState::changed);
    blank->updateEntry(statisticsEntry("x", "p", 1));
    EXPECT_EQ(blankChanged.count(), 1);
    EXPECT_FALSE(blank->entries()) << "without entries nothing is stored";

    fixture.addWorkout("w1", kStatisticsNow - kStatisticsDayMs, {statisticsEntry("a", "p", 2)});
    auto state = loaded();
    state->updateEntry(statisticsEntry("a", "p", 5));
    state->updateEntry(statisticsEntry("unknown", "q", 1));
    ASSERT_EQ(state->entries()->size(), 2u);
    EXPECT_EQ((*state->entries())[0]->sets.size(), 5u);
    EXPECT_EQ((*state->entries())[1]->id, "unknown");
    EXPECT_EQ(state->totalSets(), 2) << "the counts are not recomputed";
}

TEST_F(ExerciseEntriesStateTest, SelectingAMuscleGroupCollectsItsPresetsWithoutSynonyms)
{
    fixture.presets.cached["bench"] = StatisticsStateFixture::preset("bench", {"Chest"});
    fixture.presets.cached["fly"] = StatisticsStateFixture::preset("fly", {"Upper Chest"});
    fixture.addWorkout("w1", kStatisticsNow - kStatisticsDayMs, {statisticsEntry("a", "bench", 3), statisticsEntry("b", "fly", 2)});
    fixture.addWorkout("old", kStatisticsNow - 100 * kStatisticsDayMs, {statisticsEntry("c", "bench", 4)});
    auto state = loaded();

    state->selectMuscleGroup("Chest");
    ASSERT_TRUE(state->selectedMuscleGroupData());
    EXPECT_EQ(state->selectedMuscleGroupData()->primarySets, 3);
    EXPECT_EQ(state->selectedMuscleGroupData()->primaryPresetIds.ids(), std::vector<std::string>{"bench"});

    state->setSelectedTimeFrameIndex(5);
    drainEvents();
    state->selectMuscleGroup("Chest");
    EXPECT_EQ(state->selectedMuscleGroupData()->primarySets, 3) << "the selected name is not rebuilt";
    state->selectMuscleGroup(std::nullopt);
    EXPECT_FALSE(state->selectedMuscleGroup());
    state->selectMuscleGroup("Chest");
    EXPECT_EQ(state->selectedMuscleGroupData()->primarySets, 7);
}

TEST(ExerciseEntriesSynonyms, CorrectMuscleGroupValuesAddsTheSpecificNamesOnce)
{
    EXPECT_EQ(ExerciseEntriesState::correctMuscleGroupValues({"Chest", "Upper Chest"}),
              (std::vector<std::string>{"Chest", "Upper Chest", "Lower Chest"}));
    EXPECT_EQ(ExerciseEntriesState::correctMuscleGroupValues({"Biceps", "Triceps"}),
              (std::vector<std::string>{"Biceps", "Triceps"}));
    const std::vector<std::string> input{"Calf"};
    EXPECT_EQ(ExerciseEntriesState::correctMuscleGroupValues(input),
              (std::vector<std::string>{"Calf", "Calf (Gastrocnemius)", "Calf (Soleus)"}));
    EXPECT_EQ(input, std::vector<std::string>{"Calf"}) << "the input is not changed";
}

/// Entries of one preset, one per value, the reps (or weight) of the value in every set.
statistics::Entries improvementEntries(const std::vector<double> &reps, std::optional<std::vector<double>> weights = {})
{
    statistics::Entries entries;
    for (std::size_t i = 0; i < reps.size(); ++i) {
        entries.push_back(std::make_shared<BaseExerciseWorkout>(statisticsEntry(
            "e" + std::to_string(i), "p", 2, reps[i], weights ? std::optional<double>((*weights)[i]) : std::nullopt)));
    }
    return entries;
}

TEST_F(ExerciseEntriesStateTest, RepsImprovementNeedsTwoValuesApart)
{
    const auto preset = StatisticsStateFixture::preset("p");
    fixture.presets.cached["p"] = preset;
    const std::string metric = preset->getMetric();
    EXPECT_EQ(ExerciseEntriesState::calculateRepsImprovements(improvementEntries({8.0, 10.5}), "p", {}, &fixture.presets),
              "+2.5 \u00f8" + QString::fromStdString(metric));
    EXPECT_EQ(ExerciseEntriesState::calculateRepsImprovements(improvementEntries({8, 10}), "p", {}, &fixture.presets),
              "+2.0 \u00f8" + QString::fromStdString(metric))
        << "a whole number keeps its decimal";
    EXPECT_EQ(ExerciseEntriesState::calculateRepsImprovements(improvementEntries({8.0, 8.04}), "p", {}, &fixture.presets),
              std::nullopt);
    EXPECT_EQ(ExerciseEntriesState::calculateRepsImprovements(improvementEntries({9}), "p", {}, &fixture.presets),
              std::nullopt);
    EXPECT_EQ(ExerciseEntriesState::calculateRepsImprovements(improvementEntries({8, 10}), "uncached", {}, &fixture.presets),
              std::nullopt);
}

TEST_F(ExerciseEntriesStateTest, OneRmImprovementInTheDisplayUnit)
{
    // Epley: 31.25 kg x 10 gives 41.67, 35 kg x 10 gives 46.67: 5.0 kg apart, 12 % of the smaller.
    const statistics::Entries entries = improvementEntries({10, 10}, std::vector<double>{31.25, 35});
    EXPECT_EQ(ExerciseEntriesState::calculateOneRmImprovements(entries, "p"), "+5.0kg 1RM (+12%)");
    fixture.texts.fakes.lbs = true;
    EXPECT_EQ(ExerciseEntriesState::calculateOneRmImprovements(entries, "p"), "+11.0lbs 1RM (+12%)");
    fixture.texts.fakes.lbs = false;
    EXPECT_EQ(ExerciseEntriesState::calculateOneRmImprovements(improvementEntries({10, 12}), "p"), std::nullopt)
        << "no weights, no estimate";
    // An estimate that shows as 0 gives no share: 0.01 and 2.07 are 2.1 apart.
    EXPECT_EQ(ExerciseEntriesState::calculateOneRmImprovements(
                  improvementEntries({1, 1}, std::vector<double>{0.01, 2}), "p"),
              "+2.1kg 1RM");
}

struct ProgressionRiseCase {
    const char *name;
    std::vector<int> indices;
    std::optional<QString> text;
};

class ExerciseEntriesProgressionRise : public ::testing::TestWithParam<ProgressionRiseCase> {};

TEST_P(ExerciseEntriesProgressionRise, RisesFromTheLowestLevelBefore)
{
    StatisticsStateFixture fixture;
    auto preset = StatisticsStateFixture::preset("p");
    std::vector<ValuePtr<Progression>> progressions;
    for (int i = 0; i < 4; ++i)
        progressions.push_back(ValuePtr<Progression>(Progression::fromJson({{"id", "level" + std::to_string(i)}, {"name", "L"}})));
    preset->progressions = std::move(progressions);
    fixture.presets.cached["p"] = preset;
    statistics::Entries entries;
    for (int index : GetParam().indices) {
        auto entry = std::make_shared<BaseExerciseWorkout>(statisticsEntry("e", "p", 2));
        entry->selectedProgressionId = "level" + std::to_string(index);
        entries.push_back(entry);
    }
    EXPECT_EQ(ExerciseEntriesState::calculateProgressionImprovements(entries, "p", &fixture.presets), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(, ExerciseEntriesProgressionRise,
                         ::testing::Values(ProgressionRiseCase{"Rise", {2, 1, 3}, QString("\u2191 2 progression levels")},
                                           ProgressionRiseCase{"OneLevel", {1, 2}, QString("\u2191 1 progression level")},
                                           ProgressionRiseCase{"OnlyFalling", {3, 2, 1}, std::nullopt},
                                           ProgressionRiseCase{"OneEntry", {2}, std::nullopt}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
