#include "components/pages/workout-log-page/sections/workout-log-anatomy-view.component.h"

#include "components/pages/workout-log-page/sections/workout-log-sections.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "utils/utils.h"

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

constexpr const char *kTrainedExercisePlaceholder = "qrc:/assets/images/rings.JPG";

void workoutLogAddVolume(anatomy::MuscleGroupVolume &volume, const std::vector<std::string> &groups, int64_t sets)
{
    for (const std::string &group : groups)
        volume[group] += static_cast<double>(sets);
}

QString workoutLogSetsText(int64_t sets)
{
    return QString::number(sets) + QLatin1Char(' ') + currentTree().app()->programVolumePreview()->sets();
}

TrainedExerciseLook workoutLogTrainedExercise(const BaseExerciseWorkout &performed)
{
    BaseExerciseWorkout exercise = performed;
    const ExercisePreset &preset = exercise.getPreset();
    TrainedExerciseLook look;
    look.name = QString::fromStdString(preset.localizedName());
    look.setsText = workoutLogSetsText(workoutLogCompletedSetCount(exercise));
    const std::optional<std::string> preview = preset.thumbnailAnimation();
    look.previewUrl = QUrl(preview ? QString::fromStdString(*preview) : QString::fromLatin1(kTrainedExercisePlaceholder));
    look.hasTutor = preset.presetId.has_value() || preset.parentPresetId.has_value();
    look.exercise = ExerciseHandle::log(ValuePtr<ExerciseWorkout>(std::move(exercise)));
    return look;
}

} // namespace

int64_t workoutLogCompletedSetCount(const BaseExerciseWorkout &exercise)
{
    // Asking a set whether it is completed clears its auto-fill marks; the log's record stays as it was.
    return std::count_if(exercise.sets.begin(), exercise.sets.end(), [](ExerciseSet set) { return set.isCompleted(); });
}

std::array<std::vector<std::string>, 4> workoutLogMuscleGroupsOf(BaseExerciseWorkout &exercise)
{
    const ExercisePreset &preset = exercise.getPreset();
    const auto spread = [](const std::optional<std::vector<std::string>> &groups) {
        return anatomy::getCorrectMuscleGroupList(groups.value_or(std::vector<std::string>{}));
    };
    return {spread(preset.muscleGroups), spread(preset.primaryStretchedMuscleGroups),
            spread(preset.secondaryMuscleGroups), spread(preset.secondaryStretchedMuscleGroups)};
}

WorkoutLogVolumes WorkoutLogVolumes::of(Workout &workout)
{
    WorkoutLogVolumes volumes;
    for (BaseExerciseWorkout *exercise : workout.getCurrentBaseExercises()) {
        const int64_t sets = workoutLogCompletedSetCount(*exercise);
        const auto groups = workoutLogMuscleGroupsOf(*exercise);
        workoutLogAddVolume(volumes.primary, groups[0], sets);
        workoutLogAddVolume(volumes.primaryStretched, groups[1], sets);
        workoutLogAddVolume(volumes.secondary, groups[2], sets);
        workoutLogAddVolume(volumes.secondaryStretched, groups[3], sets);
    }
    return volumes;
}

bool WorkoutLogVolumes::isEmpty() const
{
    return !hasTrained() && !hasStretched();
}

MuscleGroupSheetCounts MuscleGroupSheetCounts::of(Workout &workout, const std::string &muscleGroup)
{
    MuscleGroupSheetCounts counts;
    for (BaseExerciseWorkout *exercise : workout.getCurrentBaseExercises()) {
        const int64_t sets = workoutLogCompletedSetCount(*exercise);
        const auto groups = workoutLogMuscleGroupsOf(*exercise);
        // The groups come as primary, primary-stretched, secondary, secondary-stretched; the sheet shows
        // the secondary kind second.
        const std::array<const std::vector<std::string> *, 4> inSheetOrder{&groups[0], &groups[2], &groups[1], &groups[3]};
        for (size_t kind = 0; kind < 4; ++kind) {
            const auto &names = *inSheetOrder[kind];
            if (std::find(names.begin(), names.end(), muscleGroup) == names.end())
                continue;
            counts.kinds[kind].sets += sets;
            counts.kinds[kind].exercises.push_back(exercise);
        }
    }
    return counts;
}

std::optional<int64_t> MuscleGroupSheetCounts::setsTrained() const
{
    return muscleGroupWeightedSets(kinds[0].sets, kinds[1].sets);
}

std::optional<int64_t> MuscleGroupSheetCounts::setsStretched() const
{
    return muscleGroupWeightedSets(kinds[2].sets, kinds[3].sets);
}

bool MuscleGroupSheetCounts::hasNoExercises() const
{
    return std::all_of(kinds.begin(), kinds.end(), [](const Kind &kind) { return kind.sets < 1; });
}

MuscleGroupSheetLook workoutLogSheetLook(Workout &workout, const std::string &muscleGroup)
{
    const MuscleGroupSheetCounts counts = MuscleGroupSheetCounts::of(workout, muscleGroup);
    MuscleGroupSheetLook look;
    look.muscleGroup = QString::fromStdString(muscleGroup);
    look.displayName = muscleGroupDisplayName(muscleGroup);
    look.trainedText = muscleGroupTrainedSummary(counts.kinds[0].sets, counts.kinds[1].sets);
    look.stretchedText = muscleGroupStretchedSummary(counts.kinds[2].sets, counts.kinds[3].sets);
    for (size_t kind = 0; kind < 4; ++kind) {
        const MuscleGroupSheetCounts::Kind &counted = counts.kinds[kind];
        if (counted.exercises.empty() || counted.sets <= 0)
            continue;
        MuscleGroupSheetSectionLook section;
        section.heading = MuscleGroupSheetLook::sectionHeading(kind, counted.sets);
        for (const BaseExerciseWorkout *exercise : counted.exercises)
            section.exercises.append(QVariant::fromValue(workoutLogTrainedExercise(*exercise)));
        look.sections.append(QVariant::fromValue(section));
    }
    look.noExercises = counts.hasNoExercises();
    return look;
}

WorkoutLogAnatomyViewModel::WorkoutLogAnatomyViewModel(QObject *parent) : MuscleGroupSheetHost(parent) {}

WorkoutLogAnatomyViewModel::~WorkoutLogAnatomyViewModel() = default;

void WorkoutLogAnatomyViewModel::setWorkout(const std::optional<Workout> &workout)
{
    m_workout = workout;
    if (m_state)
        m_state->deleteLater();
    m_state = nullptr;
    if (m_workout) {
        WorkoutLogVolumes volumes = WorkoutLogVolumes::of(*m_workout);
        if (!volumes.isEmpty()) {
            const auto share = [](anatomy::MuscleGroupVolume &volume) {
                return std::make_shared<const anatomy::MuscleGroupVolume>(std::move(volume));
            };
            m_state = new anatomy::AnatomyViewState(
                [this](const std::optional<std::string> &group, anatomy::AnatomyViewState &state) { onSelect(group, state); },
                share(volumes.primary), share(volumes.primaryStretched), share(volumes.secondary),
                share(volumes.secondaryStretched), anatomy::AnatomyViewState::Options{false, true}, this);
        }
    }
    emit stateChanged();
}

void WorkoutLogAnatomyViewModel::setWorkoutJson(const QVariant &workoutJson)
{
    if (workoutJson == m_workoutJson && !workoutJson.isNull())
        return;
    m_workoutJson = workoutJson;
    emit workoutJsonChanged();
    setWorkout(workoutFromVariant(workoutJson));
}

MuscleGroupSheetLook WorkoutLogAnatomyViewModel::sheetLook(const std::optional<std::string> &muscleGroup)
{
    return m_workout && muscleGroup ? workoutLogSheetLook(*m_workout, *muscleGroup) : MuscleGroupSheetLook{};
}

} // namespace movara
