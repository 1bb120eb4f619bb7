#include "components/pages/base-exercise-statisitcs-page/base-exercise-chart.model.h"
#include "components/pages/base-exercise-statisitcs-page/base-exercise-statistics-page.view-model.h"
#include "components/pages/base-exercise-statisitcs-page/base-exercise-statistics.state.h"
#include "components/pages/base-exercise-statisitcs-page/personal-record-overview.model.h"
#include "components/pages/base-exercise-statisitcs-page/progression-distribution.model.h"

#include "models/content/routine-workout/exercises/exercise-status/personal-records.model.h"
#include "support/statistics-fixture.h"
#include "support/text-switch.h"

#include <QDateTime>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QTimeZone>
#include <QVariantMap>

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;
using movara::statistics::AxisMetric;
using movara::statistics::BaseExerciseChartModel;
using movara::statistics::BaseExerciseStatisticsState;
using movara::statistics::SetFilterOptions;

namespace {

/// A preset's entries in memory, loaded by a state on the fixed clock.
class ExerciseStatisticsTest : public ::testing::Test {
protected:
    test::EnglishRecordTexts texts;
    StatisticsPresetCache presets;
    std::vector<BaseExerciseWorkout> stored;
    std::optional<std::string> failEntries;
    std::optional<PresetStatusGroup> group;
    /// The spans of finish times read, in order.
    std::vector<BaseExerciseStatisticsState::FinishedSpan> reads;
    /// While set, a read waits for the test to settle it.
    bool holdReads = false;
    std::vector<std::pair<BaseExerciseStatisticsState::FinishedSpan, std::shared_ptr<QPromise<std::vector<BaseExerciseWorkout>>>>> held;

    BaseExerciseStatisticsState::Services services()
    {
        BaseExerciseStatisticsState::Services s;
        s.signedInUid = [] { return std::optional<std::string>("me"); };
        s.nowMs = [] { return kStatisticsNow; };
        s.presets = &presets;
        s.fetchExerciseEntriesForPresetIdFinishedIn = [this](const std::string &, const std::string &,
                                                             const BaseExerciseStatisticsState::FinishedSpan &span) {
            reads.push_back(span);
            if (failEntries)
                return QtFuture::makeExceptionalFuture<std::vector<BaseExerciseWorkout>>(
                    std::make_exception_ptr(std::runtime_error(*std::exchange(failEntries, std::nullopt))));
            if (holdReads) {
                auto promise = std::make_shared<QPromise<std::vector<BaseExerciseWorkout>>>();
                promise->start();
                held.emplace_back(span, promise);
                return promise->future();
            }
            return QtFuture::makeReadyFuture(entriesFinishedIn(stored, span.after, span.until));
        };
        s.getPresetStatus = [this](const std::string &, const std::string &) { return QtFuture::makeReadyFuture(group); };
        return s;
    }

    std::unique_ptr<BaseExerciseStatisticsState> loaded(std::shared_ptr<const ExercisePreset> preset = nullptr)
    {
        auto state = std::make_unique<BaseExerciseStatisticsState>(services(), std::move(preset), "p", std::nullopt);
        drainEvents();
        return state;
    }

    /// An entry of the preset finished days ago, its sets of (reps, weight, progression id).
    BaseExerciseWorkout entry(const std::string &id, double daysAgo,
                              std::vector<std::tuple<std::optional<double>, std::optional<double>, std::optional<std::string>>> sets)
    {
        BaseExerciseWorkout made = statisticsEntry(id, "p", 0);
        // A logged entry carries its preset's levels.
        made.progressions = presetWithLevels(3)->progressions;
        // The entry's own level is that of its first set.
        if (!sets.empty())
            made.selectedProgressionId = std::get<2>(sets.front());
        made.workoutFinishedAt = kStatisticsNow - int64_t(daysAgo * kStatisticsDayMs);
        int64_t at = *made.workoutFinishedAt;
        for (const auto &[reps, weight, level] : sets) {
            ExerciseSet set;
            set.reps = reps;
            set.weight = weight;
            set.weightUnit = weight ? std::optional<std::string>("kg") : std::nullopt;
            set.selectedProgressionId = level;
            set.timestamp = at++;
            made.sets.push_back(set);
        }
        return made;
    }

    /// One entry a day over the last days, of growing weights.
    void dailyEntries(int days)
    {
        for (int day = 1; day <= days; ++day)
            stored.push_back(entry("e" + std::to_string(day), day, {{8, 20.0 + day, std::nullopt}}));
    }

    /// The page over the stored entries of a preset without levels, loaded.
    std::unique_ptr<statistics::BaseExerciseStatisticsPageViewModel> loadedPage()
    {
        auto page = std::make_unique<statistics::BaseExerciseStatisticsPageViewModel>(
            std::make_unique<BaseExerciseStatisticsState>(services(), presetWithLevels(0), "p", std::nullopt),
            statistics::BaseExerciseStatisticsPageViewModel::Services{
                .nowMs = [] { return kStatisticsNow; }, .personalRecordsShown = true, .openWorkoutLog = {}, .openTutor = {}});
        drainEvents();
        return page;
    }

    static std::shared_ptr<ExercisePreset> presetWithLevels(int count)
    {
        auto preset = StatisticsStateFixture::preset("p");
        std::vector<ValuePtr<Progression>> levels;
        for (int i = 0; i < count; ++i)
            levels.push_back(ValuePtr<Progression>(
                Progression::fromJson({{"id", "l" + std::to_string(i)}, {"name", "Level " + std::to_string(i)}})));
        preset->progressions = std::move(levels);
        return preset;
    }
};

TEST_F(ExerciseStatisticsTest, ANewStateHasItsDefaults)
{
    stored = {entry("a", 1, {{8, {}, {}}})};
    auto state = loaded();
    EXPECT_EQ(BaseExerciseStatisticsState::timeFrames().at(state->selectedTimeFrameIndex()), "6 Months");
    EXPECT_EQ(state->selectedFilterOption(), SetFilterOptions::AVRG);
    EXPECT_EQ(state->primaryAxisMetric(), AxisMetric::REPS);
    EXPECT_EQ(state->secondaryAxisMetric(), AxisMetric::WEIGHT);
    ASSERT_TRUE(state->selectedProgressionIds());
    EXPECT_EQ(state->selectedProgressionIds()->keys(), state->progressionIds().keys());
    EXPECT_FALSE(state->isLoading());
}

TEST_F(ExerciseStatisticsTest, ProgressionKeysFilterByTheEntryAndCountEverySet)
{
    BaseExerciseWorkout mixed = entry("mixed", 1, {{8, {}, std::string("l0")}, {6, {}, std::string("l1")}});
    mixed.selectedProgressionId = "l0";
    BaseExerciseWorkout other = entry("other", 2, {{5, {}, std::string("l1")}});
    other.selectedProgressionId = "l1";
    stored = {mixed, other};
    auto state = loaded(presetWithLevels(2));
    EXPECT_EQ(state->progressionIds().keys(), (std::vector<std::string>{"l1", "l0"})) << "oldest entry first";
    EXPECT_EQ(state->presetDistribution(), (std::vector<std::pair<std::string, int64_t>>{{"l1", 2}, {"l0", 1}}));

    state->selectPresetId("l1");
    ASSERT_EQ(state->filteredEntries().size(), 1u) << "the mixed entry passes by its own level";
    EXPECT_EQ(state->filteredEntries()[0]->id, "mixed");
    state->selectPresetId("l0");
    EXPECT_TRUE(state->filteredEntries().empty());
    EXPECT_EQ(state->numSets(), 0);
    state->selectPresetId("l1");
    EXPECT_EQ(state->filteredEntries().size(), 1u);
    EXPECT_EQ(state->filteredEntries()[0]->id, "other");
}

TEST_F(ExerciseStatisticsTest, TimeFramesCountFromTheFinishTime)
{
    stored = {entry("edge", 7, {{8, {}, {}}}), entry("inside", 6.99, {{9, {}, {}}}), entry("old", 1000, {{1, {}, {}}})};
    BaseExerciseWorkout unfinished = entry("unfinished", 1, {{3, {}, {}}});
    unfinished.workoutFinishedAt.reset();
    stored.push_back(unfinished);
    auto state = loaded();
    state->setSelectedTimeFrameIndex(0);
    ASSERT_EQ(state->filteredEntries().size(), 1u);
    EXPECT_EQ(state->filteredEntries()[0]->id, "inside");
    state->setSelectedTimeFrameIndex(5);
    drainEvents();
    EXPECT_EQ(state->filteredEntries().size(), 3u) << "all needs only a finish time";
}

using Span = std::pair<std::optional<int64_t>, std::optional<int64_t>>;

TEST_F(ExerciseStatisticsTest, AFrameReadsItsOwnSpanAndAWiderOneWhatItLacks)
{
    stored = {entry("year", 300, {{5, {}, std::string("l2")}}), entry("recent", 1, {{8, {}, std::string("l0")}}),
              entry("old", 1000, {{4, {}, std::string("l1")}}), entry("season", 100, {{6, {}, std::string("l0")}})};
    auto state = loaded(presetWithLevels(3));
    const int64_t halfYear = kStatisticsNow - 180 * kStatisticsDayMs, year = kStatisticsNow - 365 * kStatisticsDayMs;
    const auto spans = [&] {
        std::vector<Span> made;
        for (const auto &read : reads)
            made.emplace_back(read.after, read.until);
        return made;
    };
    const auto ids = [&] {
        std::vector<std::string> made;
        for (const auto &held : *state->entries())
            made.push_back(held->id);
        return made;
    };
    EXPECT_EQ(spans(), (std::vector<Span>{{halfYear, std::nullopt}})) << "the page opens on six months";
    EXPECT_EQ(ids(), (std::vector<std::string>{"season", "recent"}));
    EXPECT_EQ(state->progressionIds().keys(), std::vector<std::string>{"l0"});

    // A level left out stays out when a wider frame brings in another.
    state->selectPresetId("l0");
    state->setSelectedTimeFrameIndex(2);
    EXPECT_EQ(reads.size(), 1u) << "three months are read already";
    state->setSelectedTimeFrameIndex(4);
    drainEvents();
    EXPECT_EQ(spans().back(), (Span{year, halfYear}));
    EXPECT_EQ(ids(), (std::vector<std::string>{"year", "season", "recent"})) << "oldest first";
    EXPECT_EQ(state->progressionIds().keys(), (std::vector<std::string>{"l2", "l0"})) << "in the order met";
    ASSERT_EQ(state->filteredEntries().size(), 1u);
    EXPECT_EQ(state->filteredEntries()[0]->id, "year") << "the level met now is selected, the one left out is not";

    state->selectPresetId("l0");
    state->setSelectedTimeFrameIndex(5);
    drainEvents();
    EXPECT_EQ(spans().back(), (Span{std::nullopt, year}));
    EXPECT_EQ(ids().front(), "old");
    EXPECT_EQ(state->filteredEntries().size(), 4u);
    state->setSelectedTimeFrameIndex(4);
    state->setSelectedTimeFrameIndex(5);
    drainEvents();
    EXPECT_EQ(reads.size(), 3u) << "what was read is not read again";
}

TEST_F(ExerciseStatisticsTest, FramesChosenDuringAReadReadEachSpanOnce)
{
    stored = {entry("recent", 1, {{8, {}, {}}}), entry("year", 300, {{5, {}, {}}}), entry("old", 1000, {{4, {}, {}}})};
    auto state = loaded();
    holdReads = true;
    state->setSelectedTimeFrameIndex(4);
    state->setSelectedTimeFrameIndex(5);
    drainEvents();
    const auto settle = [&](std::size_t read) {
        const auto &[span, promise] = held.at(read);
        promise->addResult(entriesFinishedIn(stored, span.after, span.until));
        promise->finish();
        drainEvents();
    };
    ASSERT_EQ(held.size(), 1u) << "one read at a time";
    settle(0);
    ASSERT_EQ(held.size(), 2u) << "then what all lacks beyond the year";
    EXPECT_EQ((Span{held[1].first.after, held[1].first.until}), (Span{std::nullopt, held[0].first.after}));
    settle(1);
    EXPECT_EQ(state->entries()->size(), 3u) << "no entry twice";
    EXPECT_EQ(state->filteredEntries().size(), 3u);
}

TEST_F(ExerciseStatisticsTest, AFailedReadOfOlderEntriesKeepsTheReadOnesAndARetryReadsTheRest)
{
    stored = {entry("recent", 1, {{8, {}, {}}}), entry("old", 1000, {{4, {}, {}}})};
    auto state = loaded();
    failEntries = "offline";
    state->setSelectedTimeFrameIndex(5);
    drainEvents();
    EXPECT_EQ(state->loadError(), "offline");
    EXPECT_EQ(state->filteredEntries().size(), 1u);
    state->load();
    drainEvents();
    EXPECT_TRUE(state->loadError().isEmpty());
    EXPECT_EQ(state->filteredEntries().size(), 2u);
    ASSERT_EQ(reads.size(), 3u);
    EXPECT_FALSE(reads.back().after);
}

struct AggregationCase {
    const char *name;
    SetFilterOptions option;
    std::vector<double> reps;
    std::vector<std::optional<int>> indices;
};

class ExerciseStatisticsAggregation : public ExerciseStatisticsTest, public ::testing::WithParamInterface<AggregationCase> {};

TEST_P(ExerciseStatisticsAggregation, BuildsThePointsOfEachEntry)
{
    // One entry of three sets (8, 10 and 10 reps at levels 1, 1 and 2) and a newer one of one set.
    stored = {entry("a", 2, {{8, {}, std::string("l1")}, {10, {}, std::string("l1")}, {10, {}, std::string("l2")}}),
              entry("b", 1, {{12, {}, std::string("l0")}})};
    auto state = loaded(presetWithLevels(3));
    state->setSelectedFilterOption(GetParam().option);
    const auto points = state->getChartDataPoints();
    std::vector<double> reps;
    std::vector<std::optional<int>> indices;
    for (const auto &point : points) {
        reps.push_back(point.reps);
        indices.push_back(point.progressionIndex);
    }
    EXPECT_EQ(reps, GetParam().reps);
    EXPECT_EQ(indices, GetParam().indices);
    for (std::size_t i = 1; i < points.size(); ++i)
        EXPECT_GE(points[i - 1].timestamp, points[i].timestamp) << "newest first";
}

INSTANTIATE_TEST_SUITE_P(
    , ExerciseStatisticsAggregation,
    ::testing::Values(AggregationCase{"AllSets", SetFilterOptions::ALL_SETS, {12, 10, 10, 8}, {0, 2, 1, 1}},
                      AggregationCase{"FirstSet", SetFilterOptions::FIRST_SET, {12, 8}, {0, 1}},
                      // A tie keeps the earlier set: the second of the 10s is not taken.
                      AggregationCase{"BestSetTie", SetFilterOptions::BEST_SETS, {12, 10}, {0, 1}},
                      AggregationCase{"Average", SetFilterOptions::AVRG, {12, 28.0 / 3}, {0, 1}},
                      AggregationCase{"TotalTruncatesTheMeanIndex", SetFilterOptions::TOTAL, {12, 28}, {0, 1}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ExerciseStatisticsTest, AbsentRepsAreNotEligibleButZeroRepsAre)
{
    stored = {entry("a", 1, {{std::nullopt, {}, {}}, {0, {}, {}}, {4, {}, {}}})};
    auto state = loaded();
    state->setSelectedFilterOption(SetFilterOptions::TOTAL);
    const auto total = state->getChartDataPoints();
    ASSERT_EQ(total.size(), 1u);
    EXPECT_EQ(total[0].reps, 4);
    state->setSelectedFilterOption(SetFilterOptions::ALL_SETS);
    EXPECT_EQ(state->getChartDataPoints().size(), 2u);
}

TEST_F(ExerciseStatisticsTest, MeansAreInTheDisplayUnitAsSetsAreDrawn)
{
    texts.fakes.lbs = true;
    stored = {entry("a", 1, {{5, 20.0, {}}, {5, 20.0, {}}})};
    auto state = loaded();
    state->setSelectedFilterOption(SetFilterOptions::ALL_SETS);
    const auto sets = state->getChartDataPoints();
    EXPECT_NEAR(BaseExerciseChartModel::valueOf(sets[0], AxisMetric::WEIGHT), 44.0924, 1e-9);
    state->setSelectedFilterOption(SetFilterOptions::AVRG);
    const auto mean = state->getChartDataPoints();
    ASSERT_EQ(mean.size(), 1u);
    EXPECT_NEAR(BaseExerciseChartModel::valueOf(mean[0], AxisMetric::WEIGHT), 44.0924, 1e-9)
        << "the average of 20 kg sets sits where its sets do";
}

TEST_F(ExerciseStatisticsTest, AFailedLoadEndsLoadingAndARetryLoads)
{
    stored = {entry("a", 1, {{8, {}, {}}})};
    failEntries = "unavailable";
    auto state = loaded();
    EXPECT_FALSE(state->isLoading());
    EXPECT_EQ(state->loadError(), "unavailable");
    state->setSelectedFilterOption(SetFilterOptions::ALL_SETS);
    state->load();
    drainEvents();
    EXPECT_TRUE(state->loadError().isEmpty());
    EXPECT_EQ(state->filteredEntries().size(), 1u);
    EXPECT_EQ(state->selectedFilterOption(), SetFilterOptions::ALL_SETS) << "the view settings stay";
}

TEST(ExerciseChartScale, NiceIntervals)
{
    const std::vector<std::pair<double, double>> cases{{5, 1},     {8, 2},    {12, 5},    {37, 10}, {100, 20},
                                                       {120, 50}, {1000, 200}, {0.5, 0.1}, {0, 1}};
    for (const auto &[range, step] : cases)
        EXPECT_NEAR(BaseExerciseChartModel::niceInterval(range), step, 1e-12) << range;
    EXPECT_EQ(BaseExerciseChartModel::formatTick(12), "12");
    EXPECT_EQ(BaseExerciseChartModel::formatTick(12.5), "12.5");
}

TEST(ExerciseChartScale, RepsFromEightToTwelveRunFromSixToFourteen)
{
    const auto scale = BaseExerciseChartModel::scaleOf({{1, 8}, {2, 12}, {3, 10}});
    ASSERT_TRUE(scale);
    EXPECT_EQ(scale->minY, 6);
    EXPECT_EQ(scale->maxY, 14);
    EXPECT_EQ(scale->step, 2);
    EXPECT_FALSE(BaseExerciseChartModel::scaleOf({{1, 0}, {2, 0}})) << "nothing above 0 draws nothing";
}

TEST_F(ExerciseStatisticsTest, TheChartTakesPressesOnItsSpots)
{
    BaseExerciseChartModel chart;
    chart.setPoints({}, AxisMetric::REPS, AxisMetric::WEIGHT, kStatisticsNow);
    EXPECT_FALSE(chart.hasData());
    EXPECT_FALSE(chart.pointAt({100, 100}, 400, 300)) << "the empty frame takes no press";

    stored = {entry("a", 2, {{8, 20.0, {}}, {9, 20.0, {}}}), entry("b", 1, {{10, 25.0, {}}})};
    auto state = loaded();
    state->setSelectedFilterOption(SetFilterOptions::ALL_SETS);
    std::vector<statistics::ExerciseSetChartDataPoint> points = state->getChartDataPoints();
    // A copy of the newest point at the same time: a press selects the first of the two.
    points.push_back(points.front());
    points.back().reps = 10;
    chart.setPoints(points, AxisMetric::REPS, AxisMetric::WEIGHT, kStatisticsNow);
    const QRectF area = BaseExerciseChartModel::plotArea(400, 300);
    const QPointF newest = BaseExerciseChartModel::place(chart.primarySpots()[0], *chart.primaryScale(), area);
    EXPECT_EQ(chart.pointAt(newest + QPointF(6, 6), 400, 300), 0);
    EXPECT_FALSE(chart.pointAt(newest + QPointF(9, 9), 400, 300)) << "more than 10 pixels away";

    // Without a primary line the secondary layer takes the presses.
    chart.setPoints(points, AxisMetric::PROGRESSION_INDEX, AxisMetric::WEIGHT, kStatisticsNow);
    EXPECT_FALSE(chart.hasPrimary());
    ASSERT_TRUE(chart.secondaryScale());
    const QPointF secondary = BaseExerciseChartModel::place(chart.secondarySpots()[0], *chart.secondaryScale(), area);
    EXPECT_EQ(chart.pointAt(secondary, 400, 300), 0);
}

TEST(ExerciseDistribution, SharesCountsAndColours)
{
    test::EnglishRecordTexts texts;
    statistics::ProgressionDistributionModel model;
    model.setPoints({{"Level 0", 7}});
    EXPECT_EQ(model.sections()[0].toMap()["shareText"].toString(), "100.0%");
    EXPECT_EQ(model.sections()[0].toMap()["countText"].toString(), "7x");
    EXPECT_EQ(model.explanation(), "Exercise statistics from 1 progression");
    model.setPoints({{"a", 3}, {"b", 4}});
    EXPECT_EQ(model.sections()[0].toMap()["shareText"].toString(), "42.9%");
    EXPECT_EQ(model.sections()[1].toMap()["shareText"].toString(), "57.1%");
    EXPECT_EQ(statistics::ProgressionDistributionModel::colorAt(18), statistics::ProgressionDistributionModel::colorAt(0));
    EXPECT_EQ(statistics::ProgressionDistributionModel::colorAt(0), QColor(0xF44336));
    model.setPoints({});
    EXPECT_EQ(model.explanation(), "Exercise statistics from 0 progressions");
    EXPECT_TRUE(model.sections().isEmpty());
}

TEST_F(ExerciseStatisticsTest, TheDistributionNamesAKeyThatIsNoProgressionByTheKey)
{
    stored = {entry("a", 1, {{8, {}, {}}, {9, {}, std::string("l0")}})};
    auto state = loaded(presetWithLevels(1));
    const auto points = state->getProgressionDistributionData();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].name, "p") << "a set without a level counts under the preset's own id";
    EXPECT_EQ(points[1].name, "Level 0");
}

PersonalRecord recordOf(double value, std::optional<double> reps = {}, std::optional<double> weight = {})
{
    PersonalRecord record(value, PrMetric::weightKg, kStatisticsNow, "r");
    record.reps = reps;
    record.weight = weight;
    return record;
}

TEST(PersonalRecordOverview, WeightedRecords)
{
    test::EnglishRecordTexts texts;
    statistics::PersonalRecordOverviewModel model;
    auto weighted = StatisticsStateFixture::preset("p");
    weighted->isWeighted = true;
    model.setRecords(weighted.get(), nullptr);
    EXPECT_FALSE(model.shown());

    PersonalRecords records;
    records.bestE1RmSet = recordOf(100, 8, 80);
    model.setRecords(weighted.get(), &records);
    ASSERT_EQ(model.heroTiles().size(), 1);
    const QVariantMap tile = model.heroTiles()[0].toMap();
    EXPECT_EQ(tile["label"].toString(), "Best 1RM");
    EXPECT_TRUE(tile["highlighted"].toBool());
    EXPECT_FALSE(tile["fullWidth"].toBool());
    EXPECT_EQ(tile["subtitle"].toString(), QString::fromUtf8("8 × 80kg"));
    EXPECT_TRUE(model.secondaryStats().isEmpty());
    EXPECT_FALSE(model.hasDetails());

    records.e1RmByRepRange = json::RecordMap<PersonalRecord>{{"12+", recordOf(60)}, {"9-9", recordOf(1)}, {"1", recordOf(120)}};
    records.repsAtWeight = json::RecordMap<PersonalRecord>{{"60.0|side:bilateral", recordOf(10)}, {"82.5|side:left", recordOf(5)},
                                                           {"heavy|side:left", recordOf(1)}};
    model.setRecords(weighted.get(), &records);
    EXPECT_TRUE(model.hasDetails());
    ASSERT_EQ(model.repRangeRows().size(), 2) << "a key outside the buckets is left out";
    EXPECT_EQ(model.repRangeRows()[0].toMap()["label"].toString(), "1 rep");
    EXPECT_EQ(model.repRangeRows()[1].toMap()["label"].toString(), "12+ reps");
    ASSERT_EQ(model.repsAtWeightRows().size(), 2);
    EXPECT_EQ(model.repsAtWeightRows()[0].toMap()["weight"].toString(), "82.50kg");
    EXPECT_EQ(model.repsAtWeightRows()[0].toMap()["side"].toString(), "left");
    EXPECT_EQ(model.repsAtWeightRows()[1].toMap()["side"].toString(), "");

    // With progressions only the progression sections show.
    weighted->progressions = std::vector<ValuePtr<Progression>>{
        ValuePtr<Progression>(Progression::fromJson({{"id", "l0"}, {"name", "Level 0"}}))};
    model.setRecords(weighted.get(), &records);
    EXPECT_TRUE(model.heroTiles().isEmpty());
    EXPECT_FALSE(model.hasDetails());
}

TEST(PersonalRecordOverview, ProgressionRecords)
{
    test::EnglishRecordTexts texts;
    auto preset = StatisticsStateFixture::preset("p");
    auto hold = Progression::fromJson({{"id", "hold"}, {"name", "Hold"}});
    hold.isStatic = true;
    preset->progressions = std::vector<ValuePtr<Progression>>{
        ValuePtr<Progression>(Progression::fromJson({{"id", "easy"}, {"name", "Easy"}})), ValuePtr<Progression>(hold)};
    PersonalRecords records;
    const auto pr = [](std::optional<double> best, std::optional<double> session) {
        ProgressionPersonalRecords made = ProgressionPersonalRecords::fromJson(Json::object());
        if (best)
            made.maxRepsSet = recordOf(*best);
        if (session)
            made.maxRepsSession = recordOf(*session);
        return made;
    };
    records.maxProgressionReached = recordOf(0);
    records.maxProgressionReached->progressionId = "hold";
    records.progressionRecords = json::RecordMap<ProgressionPersonalRecords>{
        {"easy|side:bilateral|band:none", pr(10, 10)},
        {"easy|side:left|band:purple", pr(10, 24)},
        {"gone", pr(3, {})},
        {"hold|side:right|band:light", pr(75, {})}};
    statistics::PersonalRecordOverviewModel model;
    model.setRecords(preset.get(), &records);
    ASSERT_EQ(model.heroTiles().size(), 1);
    EXPECT_EQ(model.heroTiles()[0].toMap()["label"].toString(), "Hardest hold reached");
    EXPECT_TRUE(model.heroTiles()[0].toMap()["fullWidth"].toBool());
    const QVariantList rows = model.progressionRows();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].toMap()["title"].toString(), QString::fromUtf8("Hold · right · Light Band"));
    EXPECT_EQ(rows[0].toMap()["best"].toString(), "1m 15s");
    EXPECT_EQ(rows[1].toMap()["sessionTotal"].toString(), "") << "a session no larger than the best set";
    EXPECT_EQ(rows[2].toMap()["title"].toString(), QString::fromUtf8("Easy · left · purple Band"));
    EXPECT_EQ(rows[2].toMap()["sessionTotal"].toString(), "session total: 24 reps");
    EXPECT_EQ(rows[3].toMap()["title"].toString(), "gone") << "an unknown level comes last under its id";

    EXPECT_EQ(statistics::PersonalRecordOverviewModel::formatSeconds(120), "2m");
    EXPECT_EQ(statistics::PersonalRecordOverviewModel::formatSeconds(42.6), "43s");
}

TEST(ExerciseStatisticsDates, RelativeLabelsInLocalTime)
{
    const QDateTime now(QDate(2024, 6, 20), QTime(18, 0));
    const auto label = [&](int daysAgo, QTime at) {
        return statistics::BaseExerciseStatisticsPageViewModel::relativeDateLabel(
            QDateTime(now.date().addDays(-daysAgo), at).toMSecsSinceEpoch(), now.toMSecsSinceEpoch());
    };
    EXPECT_EQ(label(0, QTime(7, 5)), "Today 07:05");
    EXPECT_EQ(label(1, QTime(7, 5)), "Yesterday 07:05");
    EXPECT_EQ(label(3, QTime(7, 5)), "3 days ago");
    EXPECT_EQ(label(13, QTime(7, 5)), "1 week ago");
    EXPECT_EQ(label(14, QTime(7, 5)), "2 weeks ago");
    EXPECT_EQ(label(28, QTime(7, 5)), "23.05.2024");

    // The labels and the chart's legend are said in the language chosen.
    {
        test_support::TextsIn german(AppLocale::de);
        EXPECT_EQ(label(0, QTime(7, 5)), "Heute 07:05");
        EXPECT_EQ(label(1, QTime(7, 5)), "Gestern 07:05");
        EXPECT_EQ(label(6, QTime(7, 5)), "vor 6 Tagen");
        EXPECT_EQ(label(13, QTime(7, 5)), "vor 1 Woche");
        EXPECT_EQ(label(14, QTime(7, 5)), "vor 2 Wochen");
        EXPECT_EQ(statistics::BaseExerciseStatisticsPageViewModel::legendName(AxisMetric::WEIGHT), "Gewicht");
        EXPECT_EQ(BaseExerciseStatisticsState::timeFrames(),
                  (QStringList{"7 Tage", "1 Monat", "3 Monate", "6 Monate", "1 Jahr", "Alle"}));
    }
    test_support::TextsIn french(AppLocale::fr);
    EXPECT_EQ(label(0, QTime(7, 5)), "Aujourd'hui 07:05");
    EXPECT_EQ(label(6, QTime(7, 5)), "il y a 6 jours");
    EXPECT_EQ(label(13, QTime(7, 5)), "il y a 1 semaine");
    EXPECT_EQ(statistics::BaseExerciseStatisticsPageViewModel::legendName(AxisMetric::REPS), "Rép./s");
}

TEST_F(ExerciseStatisticsTest, ThePageShowsItsFiltersAndRemovesATappedPointOnAnyChange)
{
    stored = {entry("a", 1, {{8, 20.0, std::string("l0")}}), entry("b", 2, {{9, 20.0, std::string("l1")}})};
    auto preset = presetWithLevels(2);
    statistics::BaseExerciseStatisticsPageViewModel page(
        std::make_unique<BaseExerciseStatisticsState>(services(), preset, "p", std::nullopt),
        {.nowMs = [] { return kStatisticsNow; }, .personalRecordsShown = true, .openWorkoutLog = {}, .openTutor = {}});
    EXPECT_EQ(page.title(), "Preset p") << "the given preset names the page while it loads";
    drainEvents();
    EXPECT_TRUE(page.showsProgressionButton());
    EXPECT_EQ(page.progressionButtonText(), "All Progressions");
    EXPECT_FALSE(page.stacksFilters(768));
    EXPECT_TRUE(page.stacksFilters(767));

    page.selectPoint(0);
    EXPECT_TRUE(page.hasSelectedSet());
    EXPECT_EQ(page.selectedEntryCard(), 0) << "the newest entry's card comes first";
    page.chooseTimeFrame(5);
    EXPECT_FALSE(page.hasSelectedSet());
    drainEvents();

    page.toggleProgression("l0");
    page.toggleProgression("l1");
    EXPECT_EQ(page.progressionButtonText(), "0 Progressions");
    EXPECT_FALSE(page.chart()->hasData());
    EXPECT_EQ(page.entryCards()->count(), 0);
}

} // namespace

namespace {

TEST_F(ExerciseStatisticsTest, ALongHistoryMakesItsCardsAPageAtATime)
{
    dailyEntries(25);
    const auto made = loadedPage();
    statistics::BaseExerciseStatisticsPageViewModel &page = *made;
    const auto shown = [&] { return page.entryCards()->rowCount(); };
    EXPECT_EQ(shown(), 3) << "the first cards, below the records and the chart";
    EXPECT_TRUE(page.hasMoreEntries());
    page.reachedEnd(false);
    EXPECT_EQ(shown(), 3) << "scrolling away from the end makes none";
    page.reachedEnd(true);
    EXPECT_EQ(shown(), 13);
    page.reachedEnd(true);
    EXPECT_EQ(shown(), 23);
    page.reachedEnd(true);
    EXPECT_EQ(shown(), 25);
    EXPECT_FALSE(page.hasMoreEntries());
    page.reachedEnd(true);
    EXPECT_EQ(shown(), 25);

    // A point of an entry whose card is not made yet makes the cards down to it, so that it can be scrolled to.
    const auto madeAgain = loadedPage();
    statistics::BaseExerciseStatisticsPageViewModel &fresh = *madeAgain;
    ASSERT_FALSE(fresh.chart()->points().empty());
    fresh.selectPoint(int(fresh.chart()->points().size()) - 1); // the points run newest first
    ASSERT_GE(fresh.selectedEntryCard(), 3) << "the oldest entry's card lies beyond the first page";
    EXPECT_LT(fresh.selectedEntryCard(), fresh.entryCards()->rowCount());
}

TEST_F(ExerciseStatisticsTest, MoreCardsAreAppendedAndTheCardsShownStay)
{
    using statistics::ExerciseEntryCards;
    dailyEntries(15);
    const auto made = loadedPage();
    statistics::BaseExerciseStatisticsPageViewModel &page = *made;
    ExerciseEntryCards &cards = *page.entryCards();
    const auto keyAt = [&](int row) { return cards.data(cards.index(row), ExerciseEntryCards::KeyRole).toULongLong(); };
    ASSERT_EQ(cards.rowCount(), 3);
    const QPersistentModelIndex first = cards.index(0);
    const uint64_t firstKey = keyAt(0);
    QSignalSpy resets(&cards, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&cards, &QAbstractItemModel::rowsInserted);

    page.reachedEnd(true);
    ASSERT_EQ(cards.rowCount(), 13);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 3);
    EXPECT_EQ(inserted[0][2].toInt(), 12);
    // A tapped point changes the page without filtering again.
    page.selectPoint(0);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(first.row(), 0) << "the first card keeps its row";
    EXPECT_EQ(keyAt(0), firstKey);
    const auto &keys = page.state().entryKeys();
    for (int row = 0; row < cards.rowCount(); ++row)
        EXPECT_EQ(keyAt(row), keys[keys.size() - 1 - std::size_t(row)]) << "newest first, row " << row;

    page.chooseFilter(0);
    EXPECT_EQ(resets.count(), 1) << "entries filtered again are other cards";
    EXPECT_NE(keyAt(0), firstKey);
    EXPECT_EQ(cards.rowCount(), 13) << "as many as were shown";
}

TEST_F(ExerciseStatisticsTest, TheRecordedSetsShowInTwoRowsAndViewAllShowsEveryOne)
{
    // Twelve recorded entries with one uploaded video each, and one entry without a recording.
    for (int i = 0; i < 12; ++i) {
        BaseExerciseWorkout recorded = entry("r" + std::to_string(i), 1 + i, {{8, 20.0, std::string("l0")}});
        recorded.hasRecordings = true;
        recorded.sets[0].attachment = FileAttachment::fromUploadedFile("set.mp4", "video", "https://media.example/set.mp4", "v" + std::to_string(i));
        stored.push_back(recorded);
    }
    stored.push_back(entry("plain", 2, {{8, 20.0, std::string("l0")}}));
    std::vector<std::string> opened;
    statistics::ExerciseRecordingGridViewModel::Services grid;
    grid.openSet = [&opened](const BaseExerciseWorkout &entry, const ExerciseSet &) {
        opened.push_back(entry.entryId.value_or(""));
        return QtFuture::makeReadyFuture();
    };
    statistics::BaseExerciseStatisticsPageViewModel page(
        std::make_unique<BaseExerciseStatisticsState>(services(), presetWithLevels(1), "p", std::nullopt),
        {.nowMs = [] { return kStatisticsNow; }, .personalRecordsShown = true, .recordingGrid = grid});
    drainEvents();
    ASSERT_EQ(page.recordingCount(), 12);
    statistics::ExerciseRecordingGridViewModel *preview = page.recordingsPreview();
    ASSERT_NE(preview, nullptr);
    preview->setScreenWidth(1280);
    const int columns = preview->columns();
    ASSERT_GT(columns, 0);
    EXPECT_EQ(preview->cards().size(), std::min(12, 2 * columns)) << "at most two rows on the page";

    EXPECT_EQ(page.allRecordings(), nullptr) << "the full grid is made only when asked for";
    page.showAllRecordings();
    ASSERT_NE(page.allRecordings(), nullptr);
    EXPECT_EQ(page.allRecordings()->cards().size(), 12);
    page.allRecordings()->open(11);
    drainEvents();
    EXPECT_EQ(opened.size(), 1u) << "a card opens its set";

    // A time frame that leaves out the older entries leaves out their recordings too.
    page.chooseTimeFrame(0);
    EXPECT_EQ(page.allRecordings()->cards().size(), page.recordingCount());
    EXPECT_LT(page.recordingCount(), 12);
}

} // namespace
