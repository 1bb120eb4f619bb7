// The program volume views: the drop-downs' coupling, the sets of the routines placed on the days, the
// loads that may overlap, and the heat map's sheet on the abilities' planned sets.
#include "components/pages/manage-schedule-page/program-volume.view-model.h"

#include "../../../blocs/program-page-fixture.h"
#include "components/shared/interactive-anatomy-view/anatomy-view.state.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;

namespace {

using Map = std::map<std::string, double>;
using Muscles = anatomy::RoutineExerciseMuscles;

std::vector<std::optional<std::string>> days(size_t count, size_t withRoutine, const std::string &routine = "r")
{
    std::vector<std::optional<std::string>> list(count);
    for (size_t i = 0; i < withRoutine && i < count; ++i)
        list[i] = routine;
    return list;
}

ProgramVolumeChoice choice(const std::string &mode, std::optional<std::string> phase = std::string("program"))
{
    ProgramVolumeChoice c;
    c.volumeMode = mode;
    c.phaseSelection = std::move(phase);
    return c;
}

struct RoutineVolumeCase {
    const char *name;
    std::vector<VolumePhaseDays> phases;
    ProgramVolumeChoice choice;
    RoutineMusclesById routines;
    Map primary;
    Map secondary = {};
};

class RoutineVolume : public testing::TestWithParam<RoutineVolumeCase> {};

TEST_P(RoutineVolume, CountsTheSetsOfThePlacedRoutines)
{
    const auto &c = GetParam();
    const MuscleGroupVolumes volume = routineMuscleGroupVolume(c.phases, c.choice, c.routines);
    EXPECT_EQ(volume.of(MuscleGroupKind::primary), c.primary);
    EXPECT_EQ(volume.of(MuscleGroupKind::secondary), c.secondary);
}

const RoutineMusclesById kThreeSetsOfChest = {{"r", {Muscles{3, {"Chest"}, {}, {}, {}}}}};

INSTANTIATE_TEST_SUITE_P(
    , RoutineVolume,
    testing::Values(
        // Ten days are two weeks: 3 sets on 4 days give 12 sets, 6 per week.
        RoutineVolumeCase{"tenDaysEntire", {{"a", days(10, 4)}}, choice("entire"), kThreeSetsOfChest, {{"Chest", 12}}},
        RoutineVolumeCase{"tenDaysWeekly", {{"a", days(10, 4)}}, choice("weekly", "a"), kThreeSetsOfChest, {{"Chest", 6}}},
        // A third of a set per week rounds to 1 or 0; a half rounds up.
        RoutineVolumeCase{"oneDayOfThreeWeeks", {{"a", days(21, 1)}}, choice("weekly", "a"), kThreeSetsOfChest, {{"Chest", 1}}},
        RoutineVolumeCase{"oneSetOfThreeWeeks", {{"a", days(21, 1)}}, choice("weekly", "a"),
                          {{"r", {Muscles{1, {"Chest"}, {}, {}, {}}}}}, {{"Chest", 0}}},
        RoutineVolumeCase{"twoDaysOfFourWeeks", {{"a", days(28, 2)}}, choice("weekly", "a"), kThreeSetsOfChest, {{"Chest", 2}}},
        // The weeks of every chosen phase add up, each phase rounded up to whole weeks.
        RoutineVolumeCase{"twoPhasesWeekly", {{"a", days(3, 1)}, {"b", days(8, 1)}}, choice("weekly", "program"),
                          kThreeSetsOfChest, {{"Chest", 2}}},
        // Days without a loaded routine still count toward the weeks.
        RoutineVolumeCase{"unloadedRoutineDays", {{"a", {std::string("r"), std::string("gone"), std::nullopt, std::nullopt,
                                                         std::nullopt, std::nullopt, std::nullopt, std::string("gone")}}},
                          choice("weekly", "a"), {{"r", {Muscles{4, {"Chest"}, {}, {}, {}}}}}, {{"Chest", 2}}},
        // A phase without days has no weeks: weekly is entire, and nothing divides by zero.
        RoutineVolumeCase{"noDays", {{"a", {}}, {"b", {}}}, choice("weekly", "a"), kThreeSetsOfChest, {}},
        // One group in two kinds takes the full value in both, and every listed group the full value.
        RoutineVolumeCase{"groupInTwoKinds", {{"a", days(7, 1)}}, choice("entire"),
                          {{"r", {Muscles{3, {"Chest", "Triceps"}, {"Chest"}, {}, {}}}}},
                          {{"Chest", 3}, {"Triceps", 3}}, {{"Chest", 3}}},
        // Only the chosen phase counts; a routine on no chosen day adds nothing although it was loaded.
        RoutineVolumeCase{"otherPhaseOnly", {{"a", days(7, 2, "r")}, {"b", days(7, 1, "other")}}, choice("entire", "b"),
                          {{"r", {Muscles{3, {"Chest"}, {}, {}, {}}}}, {"other", {Muscles{2, {"Back"}, {}, {}, {}}}}},
                          {{"Back", 2}}},
        RoutineVolumeCase{"unknownPhase", {{"a", days(7, 2)}}, choice("entire", "z"), kThreeSetsOfChest, {}},
        RoutineVolumeCase{"noPhaseSelected", {{"a", days(7, 2)}}, choice("weekly", std::nullopt), kThreeSetsOfChest, {}},
        // An exercise without a set count adds a listed group at 0.
        RoutineVolumeCase{"absentSets", {{"a", days(7, 2)}}, choice("entire"),
                          {{"r", {Muscles{std::nullopt, {"Chest"}, {}, {}, {}}}}}, {{"Chest", 0}}}),
    [](const testing::TestParamInfo<RoutineVolumeCase> &info) { return std::string(info.param.name); });

struct CouplingCase {
    const char *name;
    ProgramVolumeChoice from;
    std::optional<std::string> mode;
    std::optional<std::string> phase;
    ProgramVolumeChoice to;
};

class DropDownCoupling : public testing::TestWithParam<CouplingCase> {};

TEST_P(DropDownCoupling, NeverShowsTheWholeProgramPerWeek)
{
    const auto &c = GetParam();
    const ProgramVolumeChoice next = c.mode ? c.from.withVolumeMode(*c.mode, std::string("current"))
                                            : c.from.withPhaseSelection(c.phase);
    EXPECT_EQ(next, c.to);
}

INSTANTIATE_TEST_SUITE_P(
    , DropDownCoupling,
    testing::Values(CouplingCase{"weeklyPicksAPhase", choice("entire"), "weekly", {}, choice("weekly", "current")},
                    CouplingCase{"weeklyKeepsAPhase", choice("entire", "b"), "weekly", {}, choice("weekly", "b")},
                    CouplingCase{"entireKeepsThePhase", choice("weekly", "b"), "entire", {}, choice("entire", "b")},
                    CouplingCase{"programSwitchesToEntire", choice("weekly", "b"), {}, "program", choice("entire")},
                    CouplingCase{"phaseKeepsWeekly", choice("weekly", "b"), {}, "c", choice("weekly", "c")},
                    CouplingCase{"phaseKeepsEntire", choice("entire"), {}, "c", choice("entire", "c")}),
    [](const testing::TestParamInfo<CouplingCase> &info) { return std::string(info.param.name); });

TEST(DropDownCouplingRules, WeeklyWithoutACurrentPhaseSelectsNone)
{
    EXPECT_EQ(choice("entire").withVolumeMode("weekly", std::nullopt), choice("weekly", std::nullopt));
}

Json routineJson(const std::string &id, int sets, const std::string &muscle)
{
    return {{"id", id},
            {"name", id},
            {"exercises",
             {{{"type", "BASE_EXERCISE"}, {"id", id + "-x"}, {"name", "X"}, {"sets", sets}, {"muscleGroups", {muscle}}}}}};
}

ProgramVolumeViewModel::Services inPlaceSums()
{
    ProgramVolumeViewModel::Services services;
    services.runSums = [](std::function<MuscleGroupVolumes()> work) { return QtFuture::makeReadyFuture(work()); };
    return services;
}

/// The editing page's view over routines whose loads settle when the test says so, in any order.
struct RoutineVolumePage {
    ProgramPageFakes fakes;
    std::vector<std::shared_ptr<QPromise<RoutinePtr>>> fetches;
    std::unique_ptr<ProgramPageState> state;
    std::unique_ptr<ProgramVolumeViewModel> model;

    RoutineVolumePage()
    {
        ProgramPageState::Services services = fakes.services();
        services.getRoutine = [this](const std::string &) {
            auto promise = std::make_shared<QPromise<RoutinePtr>>();
            promise->start();
            fetches.push_back(promise);
            return promise->future();
        };
        ProgramPageState::Options options;
        options.originalSchedule = SequentialSchedule::fromJson(
            {{"id", "s1"}, {"phases", {phase("a", {day("r1"), day("r1")}), phase("b", {day("r1")})}}});
        state = std::make_unique<ProgramPageState>(std::move(services), std::move(options));
        model = std::make_unique<ProgramVolumeViewModel>(*state, ProgramVolumeViewModel::Source::routines, inPlaceSums());
    }

    void settle(size_t fetch, int sets)
    {
        fetches.at(fetch)->addResult(std::make_shared<Routine>(Routine::fromJson(routineJson("r1", sets, "Chest"))));
        fetches.at(fetch)->finish();
        drainEvents();
    }

    double chest() const { return model->volume()->of(MuscleGroupKind::primary).at("Chest"); }
};

TEST(RoutineVolumeView, KeepsOnlyTheLatestLoad)
{
    RoutineVolumePage page;
    ASSERT_FALSE(page.model->hasVolume());
    ASSERT_EQ(page.fetches.size(), 1u);
    page.model->selectPhase("b");
    const size_t latest = page.fetches.size() - 1;
    ASSERT_GT(latest, 0u);
    // The newest load (phase b: one day) settles first; the load of the whole program comes in after it.
    page.settle(latest, 3);
    ASSERT_TRUE(page.model->volume());
    EXPECT_EQ(page.chest(), 3);
    page.settle(0, 3);
    EXPECT_EQ(page.chest(), 3);
    EXPECT_TRUE(page.model->hasVolume());
}

TEST(RoutineVolumeView, WeeklyOverTheWholeProgramCountsTheFirstPhase)
{
    RoutineVolumePage page;
    // The drop-downs show the selected options' values and labels: those of the options at the selected
    // indexes.
    const auto expectShownValues = [&page] {
        const ProgramVolumeViewModel &model = *page.model;
        const int phase = model.phaseIndex();
        EXPECT_EQ(model.phaseValue(), phase >= 0 ? model.phaseOptions()[phase].toMap()["value"] : QVariant());
        EXPECT_EQ(model.phaseText(), phase >= 0 ? model.phaseOptions()[phase].toMap()["label"].toString() : QString());
        const QVariantMap mode = model.modeOptions()[model.modeIndex()].toMap();
        EXPECT_EQ(model.modeValue(), mode["value"].toString());
        EXPECT_EQ(model.modeText(), mode["label"].toString());
    };
    expectShownValues();
    page.model->selectVolumeMode("weekly");
    EXPECT_EQ(page.model->choice(), choice("weekly", "a"));
    EXPECT_EQ(page.model->phaseIndex(), 1);
    EXPECT_EQ(page.model->phaseValue(), QVariant(QStringLiteral("a")));
    EXPECT_EQ(page.model->modeValue(), QStringLiteral("weekly"));
    expectShownValues();
    page.model->selectVolumeMode("");
    EXPECT_EQ(page.model->choice(), choice("weekly", "a"));
    for (size_t i = 0; i < page.fetches.size(); ++i)
        page.settle(i, 4);
    // Two days of 4 sets in a phase of one week.
    EXPECT_EQ(page.chest(), 8);
}

Json ability(const std::string &name, int64_t volume, Json muscles, Json selected)
{
    return {{"key", name},
            {"name", name},
            {"totalVolume", volume},
            {"primaryMuscleGroups", std::move(muscles)},
            {"selectedOptions", std::move(selected)}};
}

// A vector, as a braced list of one Json would be that Json itself to some compilers, not an array of it.
Json abilityPhase(const std::string &id, const std::vector<Json> &abilities, int64_t weeks = 2)
{
    return {{"id", id},
            {"title", "Phase " + id},
            {"schedule", Json::array({day("r1")})},
            {"abilityConfig", {{"weekCount", weeks}, {"categories", {{{"abilities", Json(abilities)}}}}}}};
}

/// The personal program page's heat map over phases with ability configurations.
struct HeatmapPage {
    ProgramPageFakes fakes;
    std::map<std::string, std::shared_ptr<ExercisePreset>> presets;
    std::unique_ptr<ProgramPageState> state;
    std::unique_ptr<ProgramVolumeViewModel> model;
    std::vector<MuscleGroupSheetLook> sheets;

    explicit HeatmapPage(Json phases)
    {
        state = fakes.page({{"id", "p1"}, {"phases", std::move(phases)}});
        ProgramVolumeViewModel::Services services = inPlaceSums();
        services.getPreset = [this](const std::string &id) {
            const auto found = presets.find(id);
            return QtFuture::makeReadyFuture(found == presets.end() ? std::shared_ptr<ExercisePreset>() : found->second);
        };
        model = std::make_unique<ProgramVolumeViewModel>(*state, ProgramVolumeViewModel::Source::abilities, services);
        QObject::connect(model.get(), &MuscleGroupSheetHost::sheetChanged, [this] { sheets.push_back(model->sheet()); });
    }

    void addPreset(const std::string &id, const std::string &name)
    {
        presets[id] = std::make_shared<ExercisePreset>(ExercisePreset::fromJson({{"id", id}, {"name", name}}));
    }

    void tap(const QVariant &group)
    {
        model->anatomyState()->select(group);
        drainEvents();
    }

    QStringList rows() const
    {
        QStringList rows;
        for (const QVariant &section : model->sheet().sections)
            for (const QVariant &row : section.value<MuscleGroupSheetSectionLook>().exercises)
                rows << row.value<TrainedExerciseLook>().name + " | " + row.value<TrainedExerciseLook>().setsText;
        return rows;
    }
};

TEST(MuscleGroupHeatmap, OnePhaseIsPreselectedAndWeeklyWorksAtOnce)
{
    HeatmapPage page(Json::array({abilityPhase("a", {ability("Push", 12, {"Chest"}, {"bench"})})}));
    EXPECT_TRUE(page.model->singlePhase());
    EXPECT_EQ(page.model->choice(), choice("entire", "a"));
    page.model->selectVolumeMode("weekly");
    EXPECT_EQ(page.model->choice(), choice("weekly", "a"));
    ASSERT_TRUE(page.model->hasVolume());
    EXPECT_EQ(page.model->volume()->of(MuscleGroupKind::primary), (Map{{"Chest", 6}}));
}

TEST(MuscleGroupHeatmap, ShowsNothingWithoutAConfiguredFirstPhase)
{
    HeatmapPage page(Json::array({phase("a", {day("r1")}), abilityPhase("b", {ability("Push", 12, {"Chest"}, {"x"})})}));
    EXPECT_FALSE(page.model->singlePhase());
    EXPECT_FALSE(page.model->hasVolume());
}

TEST(MuscleGroupHeatmap, TheSheetListsTheExercisesThatFeedAGroup)
{
    HeatmapPage page(Json::array({abilityPhase("a", {ability("Push", 12, {"Chest"}, {"bench", "gone"})}),
                                  abilityPhase("b", {ability("Pull", 8, {"Back"}, {"row"})})}));
    page.addPreset("bench", "Bench Press");
    EXPECT_EQ(page.model->phaseOptions().size(), 3);
    page.tap(QString("Chest"));
    ASSERT_TRUE(page.model->sheetOpen());
    EXPECT_EQ(page.model->anatomyState()->selectedMuscleGroup(), std::optional<std::string>("Chest"));
    ASSERT_GE(page.sheets.size(), 2u);
    // First one placeholder row per exercise, then the loaded ones; the one the catalogue lacks is left out.
    EXPECT_EQ(page.sheets.front().sections.size(), 1);
    EXPECT_EQ(page.rows(), QStringList{"Bench Press | 6 sets from Push"});
    EXPECT_FALSE(page.model->sheet().noExercises);
    page.model->sheetClosed();
    drainEvents();
    EXPECT_FALSE(page.model->anatomyState()->selectedMuscleGroup());

    page.model->selectPhase("a");
    page.model->selectVolumeMode("weekly");
    page.tap(QString("Chest"));
    EXPECT_EQ(page.rows(), QStringList{"Bench Press | 3 sets per week from Push"});
}

TEST(MuscleGroupHeatmap, AGroupWithoutVolumeOpensOnlyItsName)
{
    HeatmapPage page(Json::array({abilityPhase("a", {ability("Push", 12, {"Chest"}, {"bench"})}),
                                  abilityPhase("b", {ability("Pull", 8, {"Back"}, {"row"})})}));
    page.tap(QString("Calves"));
    ASSERT_TRUE(page.model->sheetOpen());
    const MuscleGroupSheetLook sheet = page.model->sheet();
    EXPECT_EQ(sheet.muscleGroup, "Calves");
    EXPECT_FALSE(sheet.displayName.isEmpty());
    EXPECT_TRUE(sheet.sections.isEmpty());
    EXPECT_TRUE(sheet.noExercises);
}

TEST(MuscleGroupHeatmap, AnUnnamedRegionOpensNothing)
{
    HeatmapPage page(Json::array({abilityPhase("a", {ability("Push", 12, {"Chest"}, {"bench"})}),
                                  abilityPhase("b", {ability("Pull", 8, {"Back"}, {"row"})})}));
    page.tap(QVariant());
    EXPECT_FALSE(page.model->sheetOpen());
    EXPECT_TRUE(page.sheets.empty());
}

TEST(MuscleGroupHeatmap, TheRoutineViewOnlyHighlights)
{
    RoutineVolumePage page;
    page.settle(0, 3);
    page.model->anatomyState()->select(QString("Chest"));
    EXPECT_EQ(page.model->anatomyState()->selectedMuscleGroup(), std::optional<std::string>("Chest"));
    EXPECT_FALSE(page.model->sheetOpen());
}

} // namespace
