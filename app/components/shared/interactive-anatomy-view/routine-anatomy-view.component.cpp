#include "components/shared/interactive-anatomy-view/routine-anatomy-view.component.h"

#include "components/shared/interactive-anatomy-view/anatomy-view.state.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/routine.model.h"

namespace movara {

namespace {

std::vector<std::string> routineListOf(const std::optional<std::vector<std::string>> &list)
{
    return list.value_or(std::vector<std::string>{});
}

std::shared_ptr<const anatomy::MuscleGroupVolume> sharedRoutineVolume(anatomy::MuscleGroupVolume &volume)
{
    return std::make_shared<const anatomy::MuscleGroupVolume>(std::move(volume));
}

} // namespace

std::vector<anatomy::RoutineExerciseMuscles> routineExerciseMuscles(Routine &routine)
{
    std::vector<anatomy::RoutineExerciseMuscles> muscles;
    for (BaseExerciseRoutine *exercise : routine.getCurrentBaseExercises()) {
        const ExercisePreset &preset = exercise->getPreset();
        anatomy::RoutineExerciseMuscles entry;
        if (exercise->sets)
            entry.sets = static_cast<int>(*exercise->sets);
        entry.primary = routineListOf(preset.muscleGroups);
        entry.secondary = routineListOf(preset.secondaryMuscleGroups);
        entry.primaryStretched = routineListOf(preset.primaryStretchedMuscleGroups);
        entry.secondaryStretched = routineListOf(preset.secondaryStretchedMuscleGroups);
        muscles.push_back(std::move(entry));
    }
    return muscles;
}

TrainedExerciseLook routineTrainedExercise(const BaseExerciseRoutine &planned)
{
    BaseExerciseRoutine exercise = planned;
    const ExercisePreset &preset = exercise.getPreset();
    const auto *texts = currentTree().app()->programVolumePreview();
    TrainedExerciseLook look;
    look.name = QString::fromStdString(preset.localizedName());
    look.setsText = QString::number(exercise.sets.value_or(1)) + QLatin1Char(' ') + texts->sets();
    if (preset.mainAbility)
        look.setsText += QLatin1Char(' ') + texts->from() + QLatin1Char(' ') + QString::fromStdString(*preset.mainAbility);
    look.previewUrl = trainedExercisePreviewUrl(preset.thumbnailAnimation());
    look.hasTutor = preset.presetId.has_value() || preset.parentPresetId.has_value();
    look.exercise = ExerciseHandle::plan(ValuePtr<ExerciseRoutine>(std::move(exercise)));
    return look;
}

RoutineAnatomyViewModel::RoutineAnatomyViewModel(const Routine &routine, QObject *parent)
    : MuscleGroupSheetHost(parent), m_routine(std::make_unique<Routine>(routine)),
      m_muscles(routineExerciseMuscles(*m_routine)), m_routineName(QString::fromStdString(m_routine->localizedName()))
{
    anatomy::RoutineVolumes volumes = anatomy::routineVolumes(m_muscles);
    m_state = new anatomy::AnatomyViewState(
        [this](const std::optional<std::string> &group, anatomy::AnatomyViewState &state) { onSelect(group, state); },
        sharedRoutineVolume(volumes.primary), sharedRoutineVolume(volumes.primaryStretched),
        sharedRoutineVolume(volumes.secondary), sharedRoutineVolume(volumes.secondaryStretched), this);
}

RoutineAnatomyViewModel::~RoutineAnatomyViewModel() = default;

MuscleGroupSheetLook RoutineAnatomyViewModel::sheetLook(const std::optional<std::string> &muscleGroup)
{
    const anatomy::RoutineSheetTallies tallies = anatomy::routineSheetTallies(m_muscles, muscleGroup);
    MuscleGroupSheetLook look;
    look.muscleGroup = QString::fromStdString(muscleGroup.value_or(""));
    look.displayName = muscleGroupDisplayName(muscleGroup.value_or(""));
    look.trainedText = muscleGroupTrainedSummary(tallies.primary.total, tallies.secondary.total);
    look.stretchedText = muscleGroupStretchedSummary(tallies.primaryStretched.total, tallies.secondaryStretched.total);
    const std::vector<BaseExerciseRoutine *> exercises = m_routine->getCurrentBaseExercises();
    const anatomy::RoutineRoleTally *roles[4] = {&tallies.primary, &tallies.secondary, &tallies.primaryStretched,
                                                 &tallies.secondaryStretched};
    for (size_t kind = 0; kind < 4; ++kind) {
        if (!anatomy::RoutineSheetTallies::shows(*roles[kind]))
            continue;
        MuscleGroupSheetSectionLook section;
        section.heading = MuscleGroupSheetLook::sectionHeading(kind, roles[kind]->total);
        for (size_t position : roles[kind]->exercises)
            if (position < exercises.size())
                section.exercises.append(QVariant::fromValue(routineTrainedExercise(*exercises[position])));
        look.sections.append(QVariant::fromValue(section));
    }
    look.noExercises = tallies.noExercisesIncluded();
    return look;
}

} // namespace movara
