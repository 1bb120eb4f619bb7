#include "components/pages/workout-page/finished-workout-bottom-sheet.component.h"

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "utils/app-settings.h"

#include <algorithm>

namespace movara {

FinishedWorkoutBottomSheetModel::FinishedWorkoutBottomSheetModel(std::function<Workout *()> runningWorkout,
                                                                 AppSettings &settings, IWorkoutFinishStarter &finish,
                                                                 Timing timing, QObject *parent)
    : QObject(parent), m_runningWorkout(std::move(runningWorkout)), m_settings(settings), m_finish(finish),
      m_duration(
          [this]() -> std::optional<int64_t> {
              const Workout *workout = m_runningWorkout();
              return workout ? workout->startedAt : std::nullopt;
          },
          std::move(timing.nowMs), std::move(timing.ticks), [this] { emit durationChanged(); })
{
}

bool FinishedWorkoutBottomSheetModel::hasWorkout() const
{
    return m_runningWorkout() != nullptr;
}

QString FinishedWorkoutBottomSheetModel::workoutName() const
{
    const Workout *workout = m_runningWorkout();
    return workout ? QString::fromStdString(workout->name) : QString();
}

void FinishedWorkoutBottomSheetModel::setWorkoutName(const QString &name)
{
    Workout *workout = m_runningWorkout();
    if (!workout || workoutName() == name)
        return;
    workout->name = name.toStdString();
    emit changed();
}

QString FinishedWorkoutBottomSheetModel::workoutNote() const
{
    const Workout *workout = m_runningWorkout();
    return workout ? QString::fromStdString(workout->note.value_or("")) : QString();
}

void FinishedWorkoutBottomSheetModel::setWorkoutNote(const QString &note)
{
    Workout *workout = m_runningWorkout();
    if (!workout || workoutNote() == note)
        return;
    workout->note = note.toStdString();
    emit changed();
}

bool FinishedWorkoutBottomSheetModel::showsSaveRecordings() const
{
    Workout *workout = m_runningWorkout();
    if (!workout)
        return false;
    const auto exercises = workout->getCurrentBaseExercises();
    return std::any_of(exercises.begin(), exercises.end(), [](const BaseExerciseWorkout *exercise) {
        return std::any_of(exercise->sets.begin(), exercise->sets.end(),
                           [](const ExerciseSet &set) { return set.hasVideoAttached(); });
    });
}

bool FinishedWorkoutBottomSheetModel::storeVideoRecording() const
{
    return m_settings.storeVideoRecording();
}

void FinishedWorkoutBottomSheetModel::setStoreVideoRecording(bool value)
{
    if (value == storeVideoRecording())
        return;
    m_settings.setStoreVideoRecording(value);
    emit changed();
}

void FinishedWorkoutBottomSheetModel::finish()
{
    // A signed-out user must not reach the finishing sequence directly: it would drop the workout.
    m_finish.finishConfirmedWorkout();
}

} // namespace movara
