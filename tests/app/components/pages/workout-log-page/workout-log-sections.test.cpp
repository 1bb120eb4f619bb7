#include "components/pages/workout-log-page/sections/cardio-workout-summary.h"
#include "components/shared/cardio/metric-stat-card.h"
#include "components/pages/workout-log-page/sections/evolution-progress-delta-calculator.h"
#include "components/pages/workout-log-page/sections/evolution-progress-overviews.h"
#include "components/pages/workout-log-page/sections/new-personal-record-overview.component.h"
#include "components/pages/workout-log-page/sections/workout-log-anatomy-view.component.h"

#include "blocs/evolution-progress-delta.state.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/schedule/sequential-schedule.model.h"

#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace movara;

namespace {

/// A performed exercise of the preset with its muscle lists and as many completed sets as given (and one
/// open set).
Json logExercise(const std::string &id, int completed, const Json &muscles, const std::string &presetId = "")
{
    Json sets = Json::array();
    for (int i = 0; i < completed; ++i)
        sets.push_back({{"reps", 8}});
    sets.push_back(Json::object());
    Json exercise = {{"type", "BASE_EXERCISE"}, {"id", id}, {"name", id}, {"sets", sets}};
    exercise.update(muscles);
    if (!presetId.empty())
        exercise["presetId"] = presetId;
    return exercise;
}

Workout logWorkout(const Json &exercises, const Json &extra = Json::object())
{
    Json j = {{"id", "w1"}, {"name", "Push day"}, {"exercises", exercises}};
    j.update(extra);
    return Workout::fromJson(j);
}

std::vector<std::string> sheetNames(const MuscleGroupSheetCounts::Kind &kind)
{
    std::vector<std::string> names;
    for (const BaseExerciseWorkout *exercise : kind.exercises)
        names.push_back(exercise->name);
    return names;
}

class WorkoutLogAnatomy : public ::testing::Test {
protected:
    test::EnglishRecordTexts texts;
};

TEST_F(WorkoutLogAnatomy, SumsCompletedSetsPerGroupWithSynonymsAndKeepsGroupsWithoutSets)
{
    Workout workout = logWorkout(Json::array({
        logExercise("Bench", 3, {{"muscleGroups", {"Chest"}}, {"secondaryMuscleGroups", {"Tricep"}}}),
        logExercise("Dip", 2, {{"muscleGroups", {"Tricep", "Lower Chest"}}, {"primaryStretchedMuscleGroups", {"Chest"}}}),
        logExercise("Calf raise", 0, {{"muscleGroups", {"Calf"}}}),
    }));
    const WorkoutLogVolumes volumes = WorkoutLogVolumes::of(workout);

    EXPECT_EQ(volumes.primary, (anatomy::MuscleGroupVolume{{"Chest", 3}, {"Upper Chest", 3}, {"Lower Chest", 5},
                                                          {"Tricep", 2}, {"Calf", 0}, {"Calf (Gastrocnemius)", 0},
                                                          {"Calf (Soleus)", 0}}));
    EXPECT_EQ(volumes.secondary, (anatomy::MuscleGroupVolume{{"Tricep", 3}}));
    EXPECT_EQ(volumes.primaryStretched, (anatomy::MuscleGroupVolume{{"Chest", 2}, {"Upper Chest", 2}, {"Lower Chest", 2}}));
    EXPECT_TRUE(volumes.secondaryStretched.empty());
    EXPECT_TRUE(volumes.hasTrained() && volumes.hasStretched());
}

TEST_F(WorkoutLogAnatomy, ShowsNothingWithoutExercises)
{
    Workout notLoaded = Workout::fromJson({{"id", "w1"}, {"name", "Push day"}});
    Workout none = logWorkout(Json::array());
    EXPECT_TRUE(WorkoutLogVolumes::of(notLoaded).isEmpty());
    EXPECT_TRUE(WorkoutLogVolumes::of(none).isEmpty());

    WorkoutLogAnatomyViewModel view;
    view.setWorkout(none);
    EXPECT_TRUE(view.isEmpty());
    EXPECT_EQ(view.state(), nullptr);
}

TEST_F(WorkoutLogAnatomy, CountsTheSheetOfAGroupByKindAndRoundsHalvesUp)
{
    Workout workout = logWorkout(Json::array({
        logExercise("Row", 3, {{"muscleGroups", {"Lat"}}}),
        logExercise("Pull-up", 3, {{"secondaryMuscleGroups", {"Lat"}}, {"primaryStretchedMuscleGroups", {"Lat"}}}),
        logExercise("Hang", 0, {{"secondaryStretchedMuscleGroups", {"Lat"}}}),
    }));
    const MuscleGroupSheetCounts counts = MuscleGroupSheetCounts::of(workout, "Lat");

    EXPECT_EQ(counts.kinds[0].sets, 3);
    EXPECT_EQ(counts.kinds[1].sets, 3);
    EXPECT_EQ(counts.kinds[2].sets, 3);
    EXPECT_EQ(counts.kinds[3].sets, 0);
    EXPECT_EQ(sheetNames(counts.kinds[1]), std::vector<std::string>{"Pull-up"});
    EXPECT_EQ(sheetNames(counts.kinds[2]), std::vector<std::string>{"Pull-up"});
    EXPECT_EQ(sheetNames(counts.kinds[3]), std::vector<std::string>{"Hang"});
    EXPECT_EQ(counts.setsTrained(), 5);   // 3 + 1.5
    EXPECT_EQ(counts.setsStretched(), 3); // 3 + 0
    EXPECT_FALSE(counts.hasNoExercises());

    // The secondary-stretched kind has an exercise but no sets: it gets no section.
    const MuscleGroupSheetLook look = workoutLogSheetLook(workout, "Lat");
    EXPECT_EQ(look.trainedText, "5 sets trained");
    EXPECT_EQ(look.stretchedText, "3 sets stretched");
    QStringList headings;
    for (const QVariant &section : look.sections)
        headings << section.value<MuscleGroupSheetSectionLook>().heading;
    EXPECT_EQ(headings, (QStringList{"3 Sets Primary Volume", "3 Sets Secondary Volume", "3 Sets Stretched"}));
    const auto row = look.sections.front().value<MuscleGroupSheetSectionLook>().exercises.front().value<TrainedExerciseLook>();
    EXPECT_EQ(row.name, "Row");
    EXPECT_EQ(row.setsText, "3 sets");
    EXPECT_EQ(look.displayName, "Lat");
}

TEST_F(WorkoutLogAnatomy, ListsAGeneralNameInTheSheetsOfItsPartsAndSaysWhenNoSetCounted)
{
    Workout workout = logWorkout(Json::array({
        logExercise("Bench", 2, {{"muscleGroups", {"Chest"}}}),
        logExercise("Fly", 0, {{"muscleGroups", {"Upper Chest"}}}),
    }));
    for (const char *group : {"Upper Chest", "Lower Chest"}) {
        SCOPED_TRACE(group);
        EXPECT_EQ(sheetNames(MuscleGroupSheetCounts::of(workout, group).kinds[0]).front(), "Bench");
    }
    EXPECT_TRUE(MuscleGroupSheetCounts::of(workout, "chest").kinds[0].exercises.empty());

    Workout idle = logWorkout(Json::array({logExercise("Fly", 0, {{"muscleGroups", {"Upper Chest"}}})}));
    const MuscleGroupSheetLook look = workoutLogSheetLook(idle, "Upper Chest");
    EXPECT_TRUE(look.noExercises);
    EXPECT_TRUE(look.sections.isEmpty());
    EXPECT_TRUE(look.trainedText.isEmpty());
    EXPECT_EQ(workoutLogSheetLook(idle, "No Such Muscle").displayName, "Muscle Group");
}

TEST_F(WorkoutLogAnatomy, OpensTheSheetOfATappedGroupAndClearsTheSelectionWhenItCloses)
{
    WorkoutLogAnatomyViewModel view;
    view.setWorkout(logWorkout(Json::array({logExercise("Row", 3, {{"muscleGroups", {"Lat"}}})})));
    ASSERT_NE(view.state(), nullptr);
    EXPECT_FALSE(view.state()->hasTrainedAndStretchedVolumes());
    const QString firstKey = view.state()->key();
    QSignalSpy requested(&view, &WorkoutLogAnatomyViewModel::sheetRequested);

    view.state()->select(QStringLiteral("Lat"));
    EXPECT_EQ(requested.count(), 1);
    EXPECT_TRUE(view.sheetOpen());
    EXPECT_EQ(view.state()->selectedMuscleGroup(), "Lat");
    EXPECT_EQ(view.sheet().muscleGroup, "Lat");

    view.sheetClosed();
    movara::test_support::drainEvents();
    EXPECT_FALSE(view.state()->selectedMuscleGroup());
    EXPECT_FALSE(view.sheetOpen());

    // A region without a group selects nothing and opens no sheet.
    view.state()->select(QVariant());
    EXPECT_EQ(requested.count(), 1);

    view.state()->setTrainedStretchedFilter(anatomy::TrainedStretchedFilter::STRETCHED);
    view.setWorkout(logWorkout(Json::array({logExercise("Row", 3, {{"muscleGroups", {"Lat"}}})})));
    EXPECT_NE(view.state()->key(), firstKey);
    EXPECT_EQ(view.state()->trainedStretchedFilter(), anatomy::TrainedStretchedFilter::ALL);
}

// Personal records

Json prJson(const char *metric, double value, const char *workout)
{
    return {{"value", value}, {"metric", metric}, {"achievedAt", 1}, {"workoutId", workout}};
}

PresetStatusGroup prGroup(const std::string &preset, const Json &records)
{
    PresetStatusGroup group(preset);
    group.personalRecords = PersonalRecords::fromJson(records);
    return group;
}

std::vector<std::pair<std::string, std::string>> prNamesAndLabels(const std::vector<PrAchievement> &achievements)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const PrAchievement &a : achievements)
        out.emplace_back(a.preset().localizedName(), a.label());
    return out;
}

TEST_F(WorkoutLogAnatomy, CollectsOnlyThisWorkoutsRecordsTwoPerPresetBestPresetFirst)
{
    Workout workout = logWorkout(Json::array({
        logExercise("Warm-up row", 1, {{"isWarmup", true}}, "row"),
        logExercise("Row", 1, Json::object(), "row"),
        logExercise("Squat", 1, Json::object(), "squat"),
        logExercise("Row again", 1, Json::object(), "row"),
        logExercise("Curl", 1, Json::object(), "curl"),
    }));
    PresetStatusGroups statuses;
    statuses.emplace("row", prGroup("row", {{"volumeSession", prJson("volumeKg", 900, "w1")},
                                            {"volumeSet", prJson("volumeKg", 300, "w1")}}));
    statuses.emplace("squat", prGroup("squat", {{"volumeSession", prJson("volumeKg", 2000, "w1")},
                                                {"maxWeight", prJson("weightKg", 100, "w1")},
                                                {"bestE1RmSet", prJson("oneRmKg", 110, "w1")},
                                                {"volumeSet", prJson("volumeKg", 500, "w1")},
                                                {"avgE1RmSession", prJson("oneRmKg", 105, "w1")}}));
    // Records of earlier workouts only: the curl gets no group.
    statuses.emplace("curl", prGroup("curl", {{"maxWeight", prJson("weightKg", 20, "w0")}}));

    EXPECT_EQ(prNamesAndLabels(collectNewPersonalRecords(workout, statuses)),
              (std::vector<std::pair<std::string, std::string>>{
                  {"Squat", "Max Weight"}, {"Squat", "Best 1RM"}, {"Row", "Top Set Volume"}, {"Row", "Session Volume"}}));

    Workout other = logWorkout(Json::array({logExercise("Curl", 1, Json::object(), "curl")}));
    EXPECT_TRUE(collectNewPersonalRecords(other, statuses).empty());
}

// Evolution progress

SequentialSchedule advanceSchedule(const Json &progresses, const Json &exercises = Json())
{
    Json current = exercises.is_null()
        ? Json{{"a", {{"type", "BASE_EXERCISE"}, {"id", "pull"}, {"name", "Pull-up"}, {"mainAbility", "pull"},
                      {"exerciseStatusId", "pull"},
                      {"progressions", Json::array({{{"id", "p1"}, {"name", "Band"}}, {{"id", "p2"}, {"name", "Negative"}},
                                                    {{"id", "p3"}, {"name", "Strict"}}, {{"id", "p4"}, {"name", "Weighted"}}})}}}}
        : exercises;
    return *SequentialSchedule::fromJson(
        {{"id", "s"},
         {"templatePhases", Json::array({{{"id", "phase1"}, {"schedule", Json::array()}}})},
         {"evolutionCategories", Json::array({{{"name", "Pull"}, {"abilities", {"pull"}}}, {{"name", "Push"}, {"abilities", {"push"}}}})},
         {"currentExercises", current},
         {"exerciseEvolutionProgresses", progresses}});
}

EvolutionProgressDeltaState advanceSnapshot(double overall, const Json &statuses = Json::object())
{
    EvolutionProgressDeltaState snapshots;
    EvolutionProgressDeltaState::ProgressMap before;
    before.emplace_back("pull", ExerciseEvolutionProgress::fromJson(
                                    {{"progressPercentage", overall}, {"progressionStatuses", statuses}}));
    snapshots.storeSnapshot("w1", before, std::nullopt);
    return snapshots;
}

struct AdvanceCase {
    const char *tag;
    double overallBefore;
    double overallAfter;
    Json statusesBefore;
    Json statusesAfter;
    /// Empty for no row.
    std::string title;
    std::string badge;
    std::string mastery;
};

class EvolutionAdvances : public ::testing::TestWithParam<AdvanceCase> {
protected:
    test::EnglishRecordTexts texts;
};

TEST_P(EvolutionAdvances, KeepTheLargestStepOfAnExercise)
{
    const AdvanceCase &c = GetParam();
    const SequentialSchedule schedule =
        advanceSchedule({{"pull", {{"progressPercentage", c.overallAfter}, {"progressionStatuses", c.statusesAfter}}}});
    const auto advances = collectEvolutionProgressAdvances(schedule, "w1", advanceSnapshot(c.overallBefore, c.statusesBefore));
    if (c.title.empty()) {
        EXPECT_TRUE(advances.empty());
        return;
    }
    ASSERT_EQ(advances.size(), 1u);
    EXPECT_EQ(advances[0].categoryName, "Pull");
    ASSERT_EQ(advances[0].exercises.size(), 1u);
    const EvolutionExerciseAdvance &advance = advances[0].exercises[0];
    EXPECT_EQ(evolutionAdvanceTitle(advance), c.title);
    EXPECT_EQ(evolutionDeltaBadgeText(advance.delta), c.badge);
    EXPECT_EQ(evolutionMasteryLabel(advance).value_or(""), c.mastery);
}

INSTANTIATE_TEST_SUITE_P(
    , EvolutionAdvances,
    ::testing::Values(
        AdvanceCase{"overall", 0.40, 0.55, Json::object(), Json::object(), "55% of Pull-up", "+15%", ""},
        AdvanceCase{"tiny", 0.40, 0.404, Json::object(), Json::object(), "40% of Pull-up", "+<1%", ""},
        AdvanceCase{"unchanged", 0.40, 0.40, Json::object(), Json::object(), "", "", ""},
        AdvanceCase{"down", 0.40, 0.30, Json::object(), Json::object(), "", "", ""},
        // Equal steps: the exercise as a whole comes first and stays.
        AdvanceCase{"tie", 0.25, 0.5, {{"p2", {{"progressPercentage", 0.5}}}}, {{"p2", {{"progressPercentage", 0.75}}}},
                    "50% of Pull-up", "+25%", ""},
        // Progression 2 of 4 at 0.5: (1 + 0.5) / 4 = 37.5 % of mastery, shown as 38.
        AdvanceCase{"progression", 0.40, 0.45, {{"p2", {{"progressPercentage", 0.2}}}}, {{"p2", {{"progressPercentage", 0.5}}}},
                    "50% of Negative", "+30%", "38% of mastering Pull-up"},
        // A progression absent from the snapshot started from 0.
        AdvanceCase{"newProgression", 0.40, 0.40, Json::object(), {{"p4", {{"progressPercentage", 0.29}}}},
                    "29% of Weighted", "+29%", "82% of mastering Pull-up"},
        AdvanceCase{"beyondDone", 0.40, 1.70, Json::object(), Json::object(), "100% of Pull-up", "+100%", ""}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST_F(WorkoutLogAnatomy, LeavesOutExercisesOfOtherPhasesAndCategoriesWithoutSteps)
{
    const Json exercises = {
        {"a", {{"type", "BASE_EXERCISE"}, {"id", "pull"}, {"name", "Pull-up"}, {"mainAbility", "pull"},
               {"exerciseStatusId", "pull"}, {"phaseIds", {"phase2"}}}},
        {"b", {{"type", "BASE_EXERCISE"}, {"id", "dip"}, {"name", "Dip"}, {"mainAbility", "push"}, {"presetId", "dip"},
               {"phaseIds", {"phase1"}}, {"behavior", {{"repRange", "5-8"}, {"maxRepRange", 8}, {"numberOfSetsForProgress", 3}}}}},
    };
    const SequentialSchedule schedule = advanceSchedule(
        {{"pull", {{"progressPercentage", 0.9}}}, {"dip", {{"progressPercentage", 0}}}}, exercises);
    EXPECT_TRUE(collectEvolutionProgressAdvances(schedule, "w1", advanceSnapshot(0.1)).empty());

    // The dip's status key is its preset id; from nothing to 0 is no step, to 0.25 is one.
    const SequentialSchedule advanced = advanceSchedule(
        {{"pull", {{"progressPercentage", 0.9}}}, {"dip", {{"progressPercentage", 0.25}}}}, exercises);
    const auto advances = collectEvolutionProgressAdvances(advanced, "w1", advanceSnapshot(0.1));
    ASSERT_EQ(advances.size(), 1u);
    EXPECT_EQ(advances[0].categoryName, "Push");
    EXPECT_EQ(evolutionAdvanceTitle(advances[0].exercises[0]), "25% of Dip (3x8 Reps)");
}

TEST_F(WorkoutLogAnatomy, ListsOnlyEvolutionsNotFulfilledBeforeTheWorkout)
{
    EvolutionProgressDeltaState snapshots;
    snapshots.storeSnapshot("w1", std::nullopt, std::vector<std::string>{"c1"});
    const SequentialSchedule schedule = *SequentialSchedule::fromJson(
        {{"id", "s"},
         {"evolutions", Json::array({{{"id", "before"}, {"when", Json::array({{{"id", "c1"}}})}},
                                     {{"id", "new"}, {"when", Json::array({{{"id", "c1"}}, {{"id", "c2"}}})}},
                                     {{"id", "unconditional"}, {"when", Json::array()}},
                                     {{"when", Json::array({{{"id", "c3"}}})}}})}});
    EXPECT_EQ(evolutionIdsNotFulfilledBefore(schedule, "w1", snapshots),
              (std::vector<std::string>{"new", "unconditional"}));
}

// Cardio summary

std::vector<QString> cardValues(const std::optional<Workout> &workout)
{
    std::vector<QString> values;
    for (const CardioMetricCardLook &card : cardioMetricCards(workout))
        values.push_back(card.value);
    return values;
}

TEST_F(WorkoutLogAnatomy, ShowsTheCardioCardsWithTheirDecimalsAndNoDurationWithoutTimes)
{
    EXPECT_EQ(cardValues(std::nullopt),
              (std::vector<QString>{"\u2014", "0.00", "0", "0", "0.0", "0.0", "0", "0"}));

    const Workout ride = Workout::fromJson({
        {"id", "w1"}, {"name", "Ride"}, {"startedAt", 1'700'000'000'000}, {"finishedAt", 1'700'003'725'900},
        {"dataPoints", Json::array({{{"timestamp", "2024-01-01T10:00:00.000"}, {"power", 150}, {"speed", 20.25}, {"distance", 1.0}},
                                    {{"timestamp", "2024-01-01T10:00:05.000"}, {"power", 151}, {"speed", 30.0}, {"distance", 1.234}}})}});
    EXPECT_EQ(cardValues(ride), (std::vector<QString>{"01:02:05", "1.23", "151", "151", "25.1", "30.0", "0", "0"}));

    Workout started = ride;
    started.finishedAt.reset();
    EXPECT_EQ(cardValues(started).front(), "\u2014");
}

TEST_F(WorkoutLogAnatomy, ShowsTheHeartRateThatTheSamplesCarried)
{
    // The second sample came without a reading: it is no beat of 0.
    const Workout ride = Workout::fromJson(
        {{"id", "w1"}, {"name", "Ride"},
         {"dataPoints", Json::array({{{"heartRate", 120}, {"speed", 20.0}}, {{"speed", 21.0}}, {{"heartRate", 141}, {"speed", 22.0}}})}});
    std::vector<std::pair<QString, QString>> heart;
    for (const CardioMetricCardLook &card : cardioMetricCards(ride))
        if (card.metric == MetricColors::HeartRate)
            heart.emplace_back(card.label, card.value);
    EXPECT_EQ(heart, (std::vector<std::pair<QString, QString>>{{"Avg Heart Rate", "131"}, {"Max Heart Rate", "141"}}));
    const std::vector<CardioChartLook> charts = cardioCharts(ride);
    ASSERT_FALSE(charts.empty());
    EXPECT_EQ(charts.back().title, "Heart Rate Over Time");
    EXPECT_EQ(charts.back().values, (QVariantList{120.0, 0.0, 141.0}));
    EXPECT_EQ(cardioChartPointLabel(CardioChartKind::heartRate, 141), "141 BPM");
}

TEST_F(WorkoutLogAnatomy, LabelsTheChartAxesAndPoints)
{
    struct Row {
        CardioChartKind kind;
        double value;
        const char *axis;
        const char *point;
    };
    const Row rows[] = {
        {CardioChartKind::distance, 0.75, "750", "0.75 km"},  {CardioChartKind::distance, 1.5, "1.50", "1.50 km"},
        {CardioChartKind::distance, 0.57, "570", "0.57 km"},  {CardioChartKind::speed, 12.96, "12", "13.0 km/h"},
        {CardioChartKind::power, 249.9, "249", "249 W"},      {CardioChartKind::cadence, 0, "0", "0 RPM"},
        {CardioChartKind::resistance, 4, "4", "Level 4"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(cardioChartAxisLabel(row.kind, row.value), row.axis);
        EXPECT_EQ(cardioChartPointLabel(row.kind, row.value), row.point);
    }
}

TEST_F(WorkoutLogAnatomy, DrawsAResistanceChartOnlyWhenASampleHasALevel)
{
    const auto titles = [](const Json &points) {
        std::vector<QString> out;
        for (const CardioChartLook &chart : cardioCharts(Workout::fromJson({{"id", "w1"}, {"name", "Ride"}, {"dataPoints", points}})))
            out.push_back(chart.title);
        return out;
    };
    const std::vector<QString> four{"Speed Over Time", "Power Over Time", "Cadence Over Time", "Distance Over Time"};
    EXPECT_TRUE(titles(Json::array()).empty());
    EXPECT_EQ(titles(Json::array({{{"speed", 10.0}}, {{"speed", 12.0}}})), four);
    std::vector<QString> five = four;
    five.push_back("Resistance");
    EXPECT_EQ(titles(Json::array({{{"speed", 10.0}}, {{"resistanceLevel", 3}}})), five);
}

} // namespace
