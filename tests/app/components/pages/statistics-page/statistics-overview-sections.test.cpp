#include "components/pages/statistics-page/anatomy-painter.h"
#include "components/pages/statistics-page/evolution-journey-previews.view-model.h"
#include "components/pages/statistics-page/muscle-group-heat-map.view-model.h"
#include "components/pages/statistics-page/recent-new-personal-record-overview.view-model.h"
#include "components/shared/interactive-anatomy-view/anatomy-frame.h"
#include "components/shared/personal-records/pr-achievement-card.h"
#include "models/schedule/sequential-schedule.model.h"

#include "support/statistics-fixture.h"
#include "support/text-switch.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace movara;
using namespace movara::test_support;
namespace AnatomyFigure = movara::anatomy::AnatomyFigure;
using movara::statistics::MuscleGroupHeatMapViewModel;

namespace {

const QColor kHeatMapGrey(0x67, 0x6D, 0x71);

class HeatMapCardTest : public ::testing::Test {
protected:
    StatisticsStateFixture fixture;
    std::shared_ptr<statistics::ExerciseEntriesState> state;
    std::unique_ptr<MuscleGroupHeatMapViewModel> card;
    std::vector<std::string> opened;

    /// Loads the history and makes the card over it.
    void load(int timeFrameIndex = statistics::ExerciseEntriesState::kDefaultTimeFrameIndex)
    {
        state = fixture.makeState();
        state->init();
        drainEvents();
        card = std::make_unique<MuscleGroupHeatMapViewModel>(
            state, &fixture.presets,
            [this](const std::string &id, std::shared_ptr<const ExercisePreset>, const std::optional<std::string> &) {
                opened.push_back(id);
            });
        QObject::connect(state.get(), &statistics::ExerciseEntriesState::changed, card.get(),
                         &MuscleGroupHeatMapViewModel::rebuild);
        if (timeFrameIndex != state->selectedTimeFrameIndex()) {
            card->chooseTimeFrame(timeFrameIndex);
            drainEvents();
        }
    }

    /// A preset training the primary groups (and stretching the others), logged days ago with sets.
    void log(const std::string &presetId, std::vector<std::string> primary, int sets, int daysAgo = 1,
             std::vector<std::string> stretched = {})
    {
        if (!fixture.presets.cached.count(presetId))
            fixture.presets.cached[presetId] = StatisticsStateFixture::preset(presetId, std::move(primary), std::move(stretched));
        const std::string workout = "w" + std::to_string(fixture.history.size());
        fixture.addWorkout(workout, kStatisticsNow - daysAgo * kStatisticsDayMs,
                           {statisticsEntry(workout + presetId, presetId, sets)});
    }

    /// A back figure drawn by the card, 192 wide.
    std::unique_ptr<statistics::AnatomyPainter> backFigure()
    {
        auto painter = std::make_unique<statistics::AnatomyPainter>();
        painter->setFigure(AnatomyFigure::MaleBack);
        painter->setSize(QSizeF(192, 365));
        card->attach(painter.get());
        return painter;
    }

    static QString rowsTextOf(const statistics::PresetStatisticsRows &rows)
    {
        QStringList ids;
        for (int i = 0; i < rows.rowCount(); ++i)
            ids << rows.data(rows.index(i), statistics::PresetStatisticsRows::PresetIdRole).toString();
        return ids.join(u',');
    }
};

struct RowsAgainCase {
    const char *name;
    /// What differs in the rows set the second time.
    std::function<void(std::vector<statistics::PresetStatisticsRows::Input> &)> change;
    int resets;
    /// Rows changed where they stand, their delegates kept.
    int changed;
    const char *shown;
};

class PresetRowsSetAgain : public HeatMapCardTest, public ::testing::WithParamInterface<RowsAgainCase> {};

TEST_P(PresetRowsSetAgain, ResetOnlyWhenTheirPresetsChanged)
{
    log("rows", {"Lat"}, 8);
    log("rows", {}, 4, 2);
    log("curl", {"Bicep"}, 3);
    log("curl", {}, 2, 3);
    load();
    statistics::PresetStatisticsRows rows(&fixture.presets, {});
    rows.setRows(statistics::PresetStatisticsRows::inputsFor(*state, {"rows", "curl"}), *state);
    QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    std::vector<statistics::PresetStatisticsRows::Input> again =
        statistics::PresetStatisticsRows::inputsFor(*state, {"rows", "curl"});
    GetParam().change(again);
    rows.setRows(again, *state);
    EXPECT_EQ(resets.count(), GetParam().resets);
    EXPECT_EQ(changed.count(), GetParam().changed);
    QStringList shown;
    for (int i = 0; i < rows.rowCount(); ++i)
        shown << rows.data(rows.index(i), statistics::PresetStatisticsRows::PresetIdRole).toString() + ' ' +
                     rows.data(rows.index(i), statistics::PresetStatisticsRows::CountsTextRole).toString();
    EXPECT_EQ(shown.join('|').toStdString(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    , PresetRowsSetAgain,
    ::testing::Values(
        RowsAgainCase{"Same", [](auto &) {}, 0, 0, "rows 12 sets, 2 exercise entries|curl 5 sets, 2 exercise entries"},
        RowsAgainCase{"OtherOrder", [](auto &in) { std::swap(in[0], in[1]); }, 1, 0,
                      "curl 5 sets, 2 exercise entries|rows 12 sets, 2 exercise entries"},
        RowsAgainCase{"OneLess", [](auto &in) { in.pop_back(); }, 1, 0, "rows 12 sets, 2 exercise entries"},
        RowsAgainCase{"MoreSets", [](auto &in) { in[1].setCount = 9; }, 0, 1,
                      "rows 12 sets, 2 exercise entries|curl 9 sets, 2 exercise entries"},
        RowsAgainCase{"MoreEntries", [](auto &in) { in[0].entryCount = 4; }, 0, 1,
                      "rows 12 sets, 4 exercise entries|curl 5 sets, 2 exercise entries"},
        RowsAgainCase{"AnotherEntry", [](auto &in) { in[0].entry = in[1].entry; }, 0, 1,
                      "rows 12 sets, 2 exercise entries|curl 5 sets, 2 exercise entries"},
        RowsAgainCase{"AnotherUser", [](auto &in) { in[0].uid = "client"; }, 0, 1,
                      "rows 12 sets, 2 exercise entries|curl 5 sets, 2 exercise entries"}),
    [](const auto &info) { return std::string(info.param.name); });

// The state announces a preset that came in before the row's own read of it settles: the row changes where
// it stands, the other rows and every delegate stay.
TEST_F(HeatMapCardTest, APresetComingInChangesOnlyItsOwnRow)
{
    log("rows", {"Lat"}, 8);
    log("curl", {"Bicep"}, 3);
    load();
    fixture.presets.stored["curl"] = fixture.presets.cached.at("curl");
    fixture.presets.cached.erase("curl");
    fixture.presets.held.insert("curl");
    statistics::PresetStatisticsRows rows(&fixture.presets, {});
    rows.setRows(statistics::PresetStatisticsRows::inputsFor(*state, {"rows", "curl"}), *state);
    const auto lookOf = [&rows](int row) { return rows.data(rows.index(row), statistics::PresetStatisticsRows::LookRole).toInt(); };
    ASSERT_EQ(lookOf(1), int(statistics::PresetStatisticsRows::Look::Placeholder));
    QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);

    fixture.presets.cached["curl"] = fixture.presets.stored.at("curl");
    rows.setRows(statistics::PresetStatisticsRows::inputsFor(*state, {"rows", "curl"}), *state);
    fixture.presets.release("curl");
    drainEvents();

    EXPECT_EQ(resets.count(), 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().row(), 1);
    EXPECT_EQ(lookOf(0), int(statistics::PresetStatisticsRows::Look::Shown));
    EXPECT_EQ(lookOf(1), int(statistics::PresetStatisticsRows::Look::Shown));
}

struct HeatMapSummaryCase {
    const char *name;
    /// Per workout, the completed sets of each of its entries.
    std::vector<std::vector<int>> workouts;
    int timeFrameIndex;
    const char *summary;
};

class HeatMapSummary : public HeatMapCardTest, public ::testing::WithParamInterface<HeatMapSummaryCase> {};

TEST_P(HeatMapSummary, CountsTheFrameInOneLine)
{
    const HeatMapSummaryCase &c = GetParam();
    for (std::size_t w = 0; w < c.workouts.size(); ++w) {
        std::vector<BaseExerciseWorkout> entries;
        for (std::size_t e = 0; e < c.workouts[w].size(); ++e) {
            const std::string id = "p" + std::to_string(e);
            fixture.presets.cached[id] = StatisticsStateFixture::preset(id, {"Lat"});
            entries.push_back(statisticsEntry("e" + std::to_string(w) + id, id, c.workouts[w][e]));
        }
        fixture.addWorkout("w" + std::to_string(w), kStatisticsNow - int64_t(w + 1) * kStatisticsDayMs, std::move(entries));
    }
    load(c.timeFrameIndex);
    EXPECT_EQ(card->summaryText().toStdString(), c.summary);
}

INSTANTIATE_TEST_SUITE_P(
    , HeatMapSummary,
    ::testing::Values(
        HeatMapSummaryCase{"Plural", {{4, 3, 3, 3}, {4, 4, 3, 3}, {4, 3, 3, 3}}, 1,
                           "3 workouts, 12 exercises, 40 sets in the last 1 Month"},
        HeatMapSummaryCase{"Singular", {{1}}, 1, "1 workout, 1 exercise, 1 set in the last 1 Month"},
        HeatMapSummaryCase{"All", {{4, 3, 3, 3}, {4, 4, 3, 3}, {4, 3, 3, 3}}, 5, "3 workouts, 12 exercises, 40 sets "},
        HeatMapSummaryCase{"Nothing", {}, 1, "0 workouts, 0 exercises, 0 sets in the last 1 Month"}),
    [](const auto &info) { return std::string(info.param.name); });

struct HeatMapSheetCase {
    const char *name;
    int timeFrameIndex;
    const char *muscleGroup;
    std::vector<std::string> blocks;
    const char *notTrained;
};

class HeatMapSheet : public HeatMapCardTest, public ::testing::WithParamInterface<HeatMapSheetCase> {};

TEST_P(HeatMapSheet, ListsEachKindWithItsSetsAndPresets)
{
    const HeatMapSheetCase &c = GetParam();
    log("rows", {"Lat"}, 8);
    log("pulls", {"Lat"}, 4);
    log("rows", {}, 0, 2);
    auto curl = StatisticsStateFixture::preset("curl", {"Bicep"});
    curl->secondaryMuscleGroups = std::vector<std::string>{"Lat"};
    fixture.presets.cached["curl"] = curl;
    log("curl", {}, 3);
    log("hang", {}, 2, 1, {"Lat"});
    load(c.timeFrameIndex);
    QSignalSpy asked(card.get(), &MuscleGroupHeatMapViewModel::sheetRequested);
    card->onMuscleTap(10, std::string(c.muscleGroup));
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(card->selectedRegion(), 10);
    EXPECT_TRUE(card->hasSelection());
    std::vector<std::string> blocks;
    for (const QVariant &block : card->sheetBlocks()) {
        const QVariantMap map = block.toMap();
        const auto *rows = qobject_cast<statistics::PresetStatisticsRows *>(map.value("rows").value<QObject *>());
        blocks.push_back(map.value("text").toString().toStdString() + " | " + rowsTextOf(*rows).toStdString());
    }
    EXPECT_EQ(blocks, c.blocks);
    EXPECT_EQ(card->notTrainedText().toStdString(), c.notTrained);
}

INSTANTIATE_TEST_SUITE_P(
    , HeatMapSheet,
    ::testing::Values(
        HeatMapSheetCase{"Trained",
                         1,
                         "Lat",
                         {"Trained 12 sets in the last 1 Month with the following exercises | rows,pulls",
                          "Secondary trained 3 sets in the last 1 Month with the following exercises | curl",
                          "Stretched 2 sets in the last 1 Month with the following exercises | hang"},
                         ""},
        HeatMapSheetCase{"AllTime", 5, "Lat",
                         {"Trained 12 sets with the following exercises | rows,pulls",
                          "Secondary trained 3 sets with the following exercises | curl",
                          "Stretched 2 sets with the following exercises | hang"},
                         ""},
        HeatMapSheetCase{"NotTrained", 1, "Rear Neck", {}, "Not trained in the last 1 Month"},
        HeatMapSheetCase{"NotTrainedAllTime", 5, "Rear Neck", {}, "Not trained"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HeatMapCardTest, ItsTextsFollowASwitchOfTheLanguage)
{
    // The card of a tab already open: its title, legend, filters and time frames in the language chosen.
    log("squat", {"Quadrizeps"}, 2);
    load();
    const TextSwitch switched = switchTextsOf(*card, AppLocale::de);
    for (const char *shown : {"title", "legendLabels", "filterLabels", "timeFrameLabels"})
        EXPECT_TRUE(switched.changed.contains(QString::fromLatin1(shown))) << shown;
    EXPECT_TRUE(switched.silent.isEmpty()) << "kept the old language: " << switched.silent.join(", ").toStdString();
}

TEST_F(HeatMapCardTest, ARegionWithoutAGroupDoesNothing)
{
    log("rows", {"Lat"}, 3);
    load();
    QSignalSpy asked(card.get(), &MuscleGroupHeatMapViewModel::sheetRequested);
    card->onMuscleTap(42, std::nullopt);
    EXPECT_EQ(asked.count(), 0);
    EXPECT_EQ(card->selectedRegion(), -1);
    EXPECT_FALSE(state->selectedMuscleGroup());
    EXPECT_FALSE(card->hasSelection());
}

TEST_F(HeatMapCardTest, ATapOutlinesTheGroupAndClosingTheSheetClearsIt)
{
    log("rows", {"Lat"}, 3);
    load();
    auto figure = backFigure();
    const auto outlined = [&] {
        std::vector<int> numbers;
        for (const anatomy::FrameRegion &region : figure->frame().regions())
            if (region.outlined)
                numbers.push_back(region.number);
        return numbers;
    };
    EXPECT_TRUE(outlined().empty());
    card->onMuscleTap(34, std::string("Lat"));
    EXPECT_EQ(outlined(), (std::vector<int>{10, 34}));
    EXPECT_EQ(state->selectedMuscleGroup(), "Lat");
    EXPECT_EQ(card->selectedMuscleGroupName(), "Lat");

    card->sheetClosed();
    EXPECT_TRUE(outlined().empty());
    EXPECT_EQ(card->selectedRegion(), -1);
    EXPECT_FALSE(state->selectedMuscleGroup());
    EXPECT_FALSE(card->hasSelection());
    EXPECT_TRUE(card->sheetBlocks().isEmpty());
}

TEST_F(HeatMapCardTest, StretchedTintsOnlyStretchedKindsWhileTheSummaryCountsAll)
{
    log("rows", {"Lat"}, 3);
    log("hang", {}, 2, 1, {"Hamstrings"});
    load();
    auto figure = backFigure();
    const auto fillOf = [&](int number) { return figure->regionFill(number); };
    EXPECT_NE(fillOf(10), kHeatMapGrey);
    EXPECT_NE(fillOf(4), kHeatMapGrey);
    const QString summary = card->summaryText();

    card->chooseFilter(2);
    EXPECT_EQ(card->filterIndex(), 2);
    EXPECT_EQ(fillOf(10), kHeatMapGrey);
    EXPECT_NE(fillOf(4), kHeatMapGrey);
    EXPECT_EQ(card->summaryText(), summary);
    EXPECT_EQ(summary, "2 workouts, 2 exercises, 5 sets in the last 1 Month");

    card->chooseFilter(1);
    EXPECT_NE(fillOf(10), kHeatMapGrey);
    EXPECT_EQ(fillOf(4), kHeatMapGrey);
}

/// A tap on the filter's bar at a share of its width, and the filter it leaves chosen after "Trained".
struct FilterTap {
    double share;
    int filter;
};
class HeatMapFilterTap : public HeatMapCardTest, public testing::WithParamInterface<FilterTap> {};

TEST_P(HeatMapFilterTap, ChoosesTheSegmentUnderTheTap)
{
    log("rows", {"Lat"}, 3);
    load();
    card->chooseFilter(1);
    card->chooseFilterAt(GetParam().share);
    EXPECT_EQ(card->filterIndex(), GetParam().filter);
    EXPECT_EQ(int(state->trainedStretchedFilter()), GetParam().filter);
}

INSTANTIATE_TEST_SUITE_P(, HeatMapFilterTap,
                         testing::Values(FilterTap{0, 0}, FilterTap{0.33, 0}, FilterTap{0.34, 1}, FilterTap{0.9, 2},
                                         // The right end is the last segment's; outside the bar nothing changes.
                                         FilterTap{1, 2}, FilterTap{-0.1, 1}, FilterTap{1.2, 1}));

TEST_F(HeatMapCardTest, ChoosingTheChosenFilterCountsNothingAgain)
{
    log("rows", {"Lat"}, 3);
    load();
    card->chooseFilter(2);
    QSignalSpy announced(state.get(), &statistics::ExerciseEntriesState::changed);
    card->chooseFilter(2);
    card->chooseFilterAt(0.9);
    EXPECT_EQ(announced.count(), 0);
    card->chooseFilter(0);
    EXPECT_EQ(announced.count(), 1);
}

TEST_F(HeatMapCardTest, ATimeFrameChangeWithTheSheetClosedCountsTheNewFrame)
{
    log("rows", {"Lat"}, 3, 10);
    log("rows", {"Lat"}, 2, 60);
    load();
    auto figure = backFigure();
    const auto labelOf = [&](int number) {
        for (const anatomy::FrameRegion &region : figure->frame().regions())
            if (region.number == number)
                return region.label;
        return QString();
    };
    EXPECT_EQ(labelOf(10), "3");
    card->chooseTimeFrame(-1);
    EXPECT_EQ(state->selectedTimeFrameIndex(), 1);

    card->chooseTimeFrame(2);
    drainEvents();
    EXPECT_EQ(labelOf(10), "5");
    card->onMuscleTap(10, std::string("Lat"));
    ASSERT_EQ(card->sheetBlocks().size(), 1);
    EXPECT_EQ(card->sheetBlocks().front().toMap().value("text").toString(),
              "Trained 5 sets in the last 3 Months with the following exercises");
}

// The sheet is asked to close before the row opens its page, so as not to stay over that page.
TEST_F(HeatMapCardTest, ARowOfTheSheetOpensItsPresetsStatistics)
{
    log("rows", {"Lat"}, 3);
    load();
    card->onMuscleTap(10, std::string("Lat"));
    std::vector<size_t> openedWhenDismissed;
    QObject::connect(card.get(), &MuscleGroupHeatMapViewModel::sheetDismissRequested,
                     [&] { openedWhenDismissed.push_back(opened.size()); });
    card->blockRows(0)->open(0);
    EXPECT_EQ(opened, (std::vector<std::string>{"rows"}));
    EXPECT_EQ(openedWhenDismissed, (std::vector<size_t>{0}));
}

struct HeatMapFigureRowCase {
    double width;
    bool female;
    bool hasFigures;
    double frontHeight;
};

class HeatMapFigureRow : public ::testing::TestWithParam<HeatMapFigureRowCase> {};

TEST_P(HeatMapFigureRow, SizesTheFiguresFromHalfTheWidthLessSixteen)
{
    const HeatMapFigureRowCase &c = GetParam();
    const QVariantMap row = MuscleGroupHeatMapViewModel::figureLayout(c.width, c.female);
    EXPECT_EQ(row.value("hasFigures").toBool(), c.hasFigures);
    if (c.hasFigures) {
        EXPECT_NEAR(row.value("frontHeight").toDouble(), c.frontHeight, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(, HeatMapFigureRow,
                         ::testing::Values(HeatMapFigureRowCase{0, false, false, 0},
                                           HeatMapFigureRowCase{32, false, false, 0},
                                           HeatMapFigureRowCase{33, false, true, 0.5 * 1.9331896551724137},
                                           HeatMapFigureRowCase{432, false, true, 200 * 1.9331896551724137},
                                           HeatMapFigureRowCase{432, true, true, 200 * 2.0863636363636364}));

// The records strip.

std::string stripRecord(const char *metric, double value, int64_t at, const char *workout)
{
    return R"({"value": )" + std::to_string(value) + R"(, "metric": ")" + metric + R"(", "achievedAt": )" +
           std::to_string(at) + R"(, "workoutId": ")" + workout + "\"}";
}

class RecentRecordsStripTest : public ::testing::Test {
protected:
    StatisticsStateFixture fixture;
    std::map<std::string, PresetStatusGroups> statuses;
    std::vector<std::string> asked;
    std::vector<std::string> opened;

    void addRecords(const std::string &uid, const std::string &presetId, const std::string &recordsJson, bool cached = true)
    {
        PresetStatusGroup group(presetId);
        group.personalRecords = PersonalRecords::fromJson(Json::parse(recordsJson));
        statuses[uid].emplace(presetId, group);
        if (cached)
            fixture.presets.cached[presetId] = StatisticsStateFixture::preset(presetId);
    }

    std::unique_ptr<statistics::RecentNewPersonalRecordOverviewModel> strip(std::optional<std::string> uid = std::nullopt)
    {
        statistics::RecentNewPersonalRecordOverviewModel::Services s;
        s.statusesFor = [this](const std::optional<std::string> &uid) -> const PresetStatusGroups & {
            asked.push_back(uid.value_or("signed-in"));
            return statuses[uid.value_or("me")];
        };
        s.cachedPreset = [this](const std::string &id) -> std::shared_ptr<const ExercisePreset> {
            return fixture.presets.getCachedPreset(id);
        };
        s.openStatistics = [this](const std::string &id, std::shared_ptr<const ExercisePreset> preset,
                                  const std::optional<std::string> &uid) {
            opened.push_back(id + "|" + (preset ? preset->name : "-") + "|" + uid.value_or("own"));
        };
        std::shared_ptr<statistics::ExerciseEntriesState> state = fixture.makeState(std::move(uid));
        return std::make_unique<statistics::RecentNewPersonalRecordOverviewModel>(state, std::move(s));
    }
};

TEST_F(RecentRecordsStripTest, NoRecordsOrOnlyUncachedPresetsShowNothing)
{
    statuses["me"].emplace("plain", PresetStatusGroup("plain"));
    EXPECT_TRUE(strip()->isEmpty());
    addRecords("me", "gone", R"({"maxWeight": )" + stripRecord("weightKg", 40, 900, "w1") + "}", false);
    auto model = strip();
    EXPECT_TRUE(model->isEmpty());
    EXPECT_TRUE(model->achievements().isEmpty());
}

TEST_F(RecentRecordsStripTest, TheTitleCountsTheCards)
{
    addRecords("me", "bench", R"({"maxWeight": )" + stripRecord("weightKg", 40, 900, "w1") + "}");
    auto model = strip();
    EXPECT_FALSE(model->isEmpty());
    EXPECT_EQ(model->title(), "New Personal Record");
    addRecords("me", "squat", R"({"maxWeight": )" + stripRecord("weightKg", 90, 800, "w0") + "}");
    model->rebuild();
    EXPECT_EQ(model->title(), "New Personal Records");
    EXPECT_EQ(model->achievements().size(), 2);
    EXPECT_EQ(model->collected().front().preset().id, "bench");
}

TEST_F(RecentRecordsStripTest, ARebuildOverTheSameRecordsKeepsTheCards)
{
    addRecords("me", "bench", R"({"maxWeight": )" + stripRecord("weightKg", 40, 900, "w1") + "}");
    auto model = strip();
    QSignalSpy changed(model.get(), &statistics::RecentNewPersonalRecordOverviewModel::changed);
    model->rebuild();
    EXPECT_EQ(changed.count(), 0);
    // A heavier record replaces the one shown.
    statuses["me"].erase("bench");
    addRecords("me", "bench", R"({"maxWeight": )" + stripRecord("weightKg", 45, 950, "w2") + "}");
    model->rebuild();
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(model->achievements().size(), 1);
    EXPECT_EQ(model->achievements().front().value<PrAchievementLook>().headline, "45kg");
}

TEST_F(RecentRecordsStripTest, OnAClientsStatisticsACardOpensTheClientsPresetStatistics)
{
    addRecords("client", "bench", R"({"maxWeight": )" + stripRecord("weightKg", 40, 900, "w1") + "}");
    addRecords("me", "squat", R"({"maxWeight": )" + stripRecord("weightKg", 90, 800, "w0") + "}");
    auto model = strip(std::string("client"));
    ASSERT_EQ(model->collected().size(), 1u);
    model->open(0);
    model->open(5);
    EXPECT_EQ(opened, (std::vector<std::string>{"bench|Preset bench|client"}));
    EXPECT_EQ(asked.back(), "client");

    auto own = strip();
    own->open(0);
    EXPECT_EQ(opened.back(), "squat|Preset squat|own");
}

// The journeys.

TEST(StatisticsJourneyPreviews, ShowOneCardPerCategoryOfThePersonalProgram)
{
    std::shared_ptr<SequentialSchedule> program;
    statistics::EvolutionJourneyPreviewsModel model([&program] { return program; });
    EXPECT_FALSE(model.isShown());

    program = SequentialSchedule::fromJson(Json{{"id", "ACADEMY_SCHEDULE_BUILDER_ID"}});
    model.rebuild();
    EXPECT_FALSE(model.isShown()) << "no categories";
    program->evolutionCategories = std::vector<EvolutionCategory>{};
    model.rebuild();
    EXPECT_FALSE(model.isShown()) << "an empty list";

    QSignalSpy changed(&model, &statistics::EvolutionJourneyPreviewsModel::changed);
    std::vector<EvolutionCategory> categories(3);
    categories[0].name = "Push";
    categories[1].name = "Pull";
    categories[2].name = "Legs";
    program->evolutionCategories = categories;
    model.rebuild();
    EXPECT_TRUE(model.isShown());
    EXPECT_EQ(model.title(), "Exercise Journeys");
    ASSERT_EQ(model.categories().size(), 3);
    EXPECT_EQ(model.categories()[2].toMap().value("name"), "Legs");
    ASSERT_TRUE(model.schedule().isValid());
    EXPECT_NE(model.schedule().schedule(), program) << "the cards read a copy of the program";
    EXPECT_EQ(model.schedule().schedule()->evolutionCategories->size(), 3u);
    EXPECT_EQ(changed.count(), 1);
    model.rebuild();
    EXPECT_EQ(changed.count(), 1) << "the same program again changes nothing";
}

} // namespace
