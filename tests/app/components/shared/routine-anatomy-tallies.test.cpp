#include "components/shared/interactive-anatomy-view/routine-anatomy-tallies.h"

#include "components/shared/anatomy-drawings/anatomy-documents.singleton.h"
#include "components/shared/interactive-anatomy-view/anatomy-view.state.h"
#include "components/shared/interactive-anatomy-view/routine-anatomy-view.component.h"
#include "i18n/locale-settings.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/routine.model.h"

#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace movara::anatomy;

namespace {

TEST(RoutineAnatomyTallies, SumSetsPerRoleWithSynonymsAndRepeats)
{
    const std::vector<RoutineExerciseMuscles> exercises = {
        {3, {"Chest"}, {}, {}, {}},
        {std::nullopt, {"Lat", "Lat"}, {"Bicep"}, {}, {}},
        {0, {}, {}, {"Hamstrings"}, {}},
    };
    const RoutineVolumes volumes = routineVolumes(exercises);
    EXPECT_EQ(volumes.primary.at("Chest"), 3);
    EXPECT_EQ(volumes.primary.at("Upper Chest"), 3);
    EXPECT_EQ(volumes.primary.at("Lower Chest"), 3);
    // An absent set count counts 1; a name listed twice counts twice on the figure.
    EXPECT_EQ(volumes.primary.at("Lat"), 2);
    EXPECT_EQ(volumes.secondary.at("Bicep"), 1);
    // A 0-set exercise still makes its entry.
    EXPECT_EQ(volumes.primaryStretched.at("Hamstrings"), 0);

    // In the sheet a name listed twice counts once.
    const RoutineSheetTallies lat = routineSheetTallies(exercises, "Lat");
    EXPECT_EQ(lat.primary.total, 1);
    EXPECT_EQ(lat.primary.exercises, (std::vector<size_t>{1}));
    const RoutineSheetTallies upper = routineSheetTallies(exercises, "Upper Chest");
    EXPECT_EQ(upper.primary.exercises, (std::vector<size_t>{0}));
}

struct RoutineSummaryCase {
    int primary;
    int secondary;
    std::optional<long> trained;
};

class RoutineTrainedSummary : public testing::TestWithParam<RoutineSummaryCase> {};

TEST_P(RoutineTrainedSummary, RoundsHalvesAwayFromZero)
{
    const RoutineSummaryCase &c = GetParam();
    std::vector<RoutineExerciseMuscles> exercises;
    if (c.primary)
        exercises.push_back({c.primary, {"Lat"}, {}, {}, {}});
    if (c.secondary)
        exercises.push_back({c.secondary, {}, {"Lat"}, {}, {}});
    const RoutineSheetTallies tallies = routineSheetTallies(exercises, "Lat");
    EXPECT_EQ(tallies.trainedSets(), c.trained);
    EXPECT_EQ(tallies.stretchedSets(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(, RoutineTrainedSummary,
                         testing::Values(RoutineSummaryCase{3, 3, 5}, RoutineSummaryCase{0, 1, 1},
                                         RoutineSummaryCase{2, 0, 2}, RoutineSummaryCase{0, 0, std::nullopt}));

TEST(RoutineAnatomyTallies, ListAZeroSetExerciseOnlyWhenItsRoleCounts)
{
    const std::vector<RoutineExerciseMuscles> onlyZero = {{0, {"Lat"}, {}, {}, {}}};
    const RoutineSheetTallies alone = routineSheetTallies(onlyZero, "Lat");
    EXPECT_FALSE(RoutineSheetTallies::shows(alone.primary));
    EXPECT_TRUE(alone.noExercisesIncluded());

    const std::vector<RoutineExerciseMuscles> withOther = {{0, {"Lat"}, {}, {}, {}}, {2, {"Lat"}, {}, {}, {}}};
    const RoutineSheetTallies both = routineSheetTallies(withOther, "Lat");
    EXPECT_TRUE(RoutineSheetTallies::shows(both.primary));
    EXPECT_EQ(both.primary.exercises, (std::vector<size_t>{0, 1}));
    EXPECT_FALSE(both.noExercisesIncluded());

    // No exercises, or nothing selected: nothing counts.
    EXPECT_TRUE(routineSheetTallies({}, "Lat").noExercisesIncluded());
    EXPECT_TRUE(routineSheetTallies(withOther, std::nullopt).noExercisesIncluded());
}

} // namespace

namespace {

using movara::MuscleGroupSheetLook;
using movara::MuscleGroupSheetSectionLook;
using movara::RoutineAnatomyViewModel;
using movara::TrainedExerciseLook;

/// A routine with a plain exercise, a superset of two and an alternatives group whose second exercise is
/// chosen; the sets are planned counts (absent for the curl).
movara::Routine routineMapRoutine()
{
    return movara::Routine::fromJson(movara::Json::parse(R"({"id": "r", "name": "Upper day", "exercises": [
      {"type": "BASE_EXERCISE", "id": "bench", "name": "Bench", "sets": 3, "mainAbility": "Strength",
       "muscleGroups": ["Chest"], "secondaryMuscleGroups": ["Tricep"], "presetId": "p-bench"},
      {"type": "SUPERSET_EXERCISE", "id": "ss", "name": "Arms", "exercises": [
        {"type": "BASE_EXERCISE", "id": "curl", "name": "Curl", "muscleGroups": ["Bicep"]},
        {"type": "BASE_EXERCISE", "id": "dip", "name": "Dip", "sets": 3, "muscleGroups": ["Tricep"],
         "secondaryMuscleGroups": ["Lower Chest"]}]},
      {"type": "ALTERNATIVES_EXERCISE", "id": "alt", "name": "Finisher", "selectedExercise": 1, "exercises": [
        {"type": "BASE_EXERCISE", "id": "fly", "name": "Fly", "sets": 4, "muscleGroups": ["Chest"]},
        {"type": "BASE_EXERCISE", "id": "stretch", "name": "Doorway stretch", "sets": 0,
         "primaryStretchedMuscleGroups": ["Chest"]}]}]})"));
}

QStringList routineSheetRowNames(const MuscleGroupSheetLook &look, int section)
{
    QStringList names;
    for (const QVariant &row : look.sections.at(section).value<MuscleGroupSheetSectionLook>().exercises)
        names.append(row.value<TrainedExerciseLook>().name);
    return names;
}

class RoutineAnatomyMap : public ::testing::Test {
protected:
    movara::test::EnglishRecordTexts texts;
};

TEST_F(RoutineAnatomyMap, CountsTheCurrentExercisesOfSupersetsAndTheChosenAlternative)
{
    RoutineAnatomyViewModel map(routineMapRoutine());
    ASSERT_NE(map.state(), nullptr);
    EXPECT_EQ(map.routineName(), "Upper day");
    const auto &primary = map.state()->primaryMuscleGroupVolume();
    // Bench 3 on Chest and its parts; the unchosen fly adds nothing.
    EXPECT_EQ(primary.at("Upper Chest"), 3);
    EXPECT_EQ(primary.at("Bicep"), 1);
    EXPECT_EQ(primary.at("Tricep"), 3);
    EXPECT_EQ(map.state()->secondaryMuscleGroupVolume().at("Lower Chest"), 3);
    EXPECT_EQ(map.state()->primaryStretchedMuscleGroupVolume().at("Chest"), 0);
    // The map shows the filter and the labels.
    EXPECT_TRUE(map.state()->hasTrainedAndStretchedVolumes());
}

TEST_F(RoutineAnatomyMap, OpensTheSheetOfATappedGroupWithItsRolesAndClearsTheSelectionOnClose)
{
    RoutineAnatomyViewModel map(routineMapRoutine());
    QSignalSpy requested(&map, &RoutineAnatomyViewModel::sheetRequested);
    map.state()->select(QStringLiteral("Lower Chest"));
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(map.state()->selectedMuscleGroup(), "Lower Chest");
    const MuscleGroupSheetLook look = map.sheet();
    EXPECT_EQ(look.displayName, "Lower Chest");
    // 3 primary (bench) + 3 secondary (dip) = 4.5, halves away from zero.
    EXPECT_EQ(look.trainedText, "5 sets trained");
    // The 0-set stretch makes no stretched summary and no section.
    EXPECT_EQ(look.stretchedText, "");
    ASSERT_EQ(look.sections.size(), 2);
    EXPECT_EQ(look.sections.at(0).value<MuscleGroupSheetSectionLook>().heading, "3 Sets Primary Volume");
    EXPECT_EQ(routineSheetRowNames(look, 0), QStringList{"Bench"});
    EXPECT_EQ(look.sections.at(1).value<MuscleGroupSheetSectionLook>().heading, "3 Sets Secondary Volume");
    EXPECT_EQ(routineSheetRowNames(look, 1), QStringList{"Dip"});
    EXPECT_FALSE(look.noExercises);

    const auto bench = look.sections.at(0).value<MuscleGroupSheetSectionLook>().exercises.front().value<TrainedExerciseLook>();
    EXPECT_EQ(bench.setsText, "3 sets from Strength");
    EXPECT_TRUE(bench.hasTutor);
    EXPECT_EQ(bench.previewUrl.scheme(), "qrc");

    map.sheetClosed();
    movara::test_support::drainEvents();
    EXPECT_FALSE(map.state()->selectedMuscleGroup());
    EXPECT_FALSE(map.sheetOpen());

    // A region without a group opens nothing.
    map.state()->select(QVariant());
    EXPECT_EQ(requested.count(), 1);
}

TEST_F(RoutineAnatomyMap, AGroupNoExerciseTrainsOrAnEmptyRoutineSaysNoExercisesIncluded)
{
    RoutineAnatomyViewModel map(routineMapRoutine());
    map.state()->select(QStringLiteral("Calves"));
    EXPECT_TRUE(map.sheet().sections.isEmpty());
    EXPECT_TRUE(map.sheet().noExercises);
    EXPECT_EQ(map.sheet().trainedText, "");

    RoutineAnatomyViewModel empty(movara::Routine::fromJson(movara::Json::parse(R"({"id": "e", "name": "Empty"})")));
    EXPECT_TRUE(empty.state()->primaryMuscleGroupVolume().empty());
    empty.state()->select(QStringLiteral("Lat"));
    EXPECT_EQ(empty.sheet().displayName, "Lat");
    EXPECT_TRUE(empty.sheet().noExercises);

    // The curl without a set count shows 1 set and has no "from" part.
    movara::Routine routine = routineMapRoutine();
    const std::vector<movara::BaseExerciseRoutine *> current = routine.getCurrentBaseExercises();
    ASSERT_EQ(current.size(), 4u);
    EXPECT_EQ(movara::routineTrainedExercise(*current[1]).setsText, "1 sets");
}

TEST_F(RoutineAnatomyMap, ARowShowsTheAnimatedFormOfAStillThumbnail)
{
    movara::Routine routine = movara::Routine::fromJson(movara::Json::parse(R"({"id": "r", "name": "Rows", "exercises": [
      {"type": "BASE_EXERCISE", "id": "row", "name": "Row", "muscleGroups": ["Lat"],
       "thumbnailUrl": "https://cdn.example/row/thumbnail.jpg?was=thumbnail.jpg"}]})"));
    const std::vector<movara::BaseExerciseRoutine *> current = routine.getCurrentBaseExercises();
    ASSERT_EQ(current.size(), 1u);
    // Only the first occurrence names the still picture.
    EXPECT_EQ(movara::routineTrainedExercise(*current[0]).previewUrl.toString().toStdString(),
              "https://cdn.example/row/preview.webp?was=thumbnail.jpg");
}

TEST_F(RoutineAnatomyMap, FullscreenChipsAreDistinctPrimaryFirstAndOnlyTrainedNamesTranslated)
{
    using movara::anatomy::AnatomyMuscleChip;
    const auto chips = movara::anatomy::anatomyMuscleChips({"Lat", "Bicep"}, {"Bicep", "Rear Delts", "Lat"}, true);
    EXPECT_EQ(chips, (std::vector<AnatomyMuscleChip>{{"Lat", true}, {"Bicep", true}, {"Rear Delts", false}}));
    EXPECT_TRUE(movara::anatomy::anatomyMuscleChips({}, {}, true).empty());
}

TEST_F(RoutineAnatomyMap, FullscreenChipsKeepAStretchedNameAsStoredWhereTheLanguageNamesItOtherwise)
{
    using movara::anatomy::AnatomyMuscleChip;
    movara::LocaleSettings &settings = movara::LocaleSettings::instance();
    ASSERT_TRUE(movara::test_support::waitFor(settings.switchLocale(movara::AppLocale::de)));
    const auto trained = movara::anatomy::anatomyMuscleChips({"Hamstrings"}, {"Lat"}, true);
    const auto stretched = movara::anatomy::anatomyMuscleChips({"Hamstrings"}, {}, false);
    ASSERT_TRUE(movara::test_support::waitFor(settings.switchLocale(movara::AppLocale::en)));
    EXPECT_EQ(trained, (std::vector<AnatomyMuscleChip>{{"Hamstring", true}, {"Latissimus", false}}));
    EXPECT_EQ(stretched, (std::vector<AnatomyMuscleChip>{{"Hamstrings", true}}));
}

} // namespace
