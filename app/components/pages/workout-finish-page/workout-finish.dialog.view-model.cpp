#include "components/pages/workout-finish-page/workout-finish.dialog.view-model.h"

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "utils/app-settings.h"

#include <algorithm>

namespace movara {

WorkoutFinishDialogViewModel::WorkoutFinishDialogViewModel(std::function<Workout *()> workout, bool hasCoach,
                                                           AppSettings &settings, QObject *parent)
    : QObject(parent), m_fields(workout, hasCoach), m_settings(settings)
{
    if (Workout *running = workout()) {
        for (BaseExerciseWorkout *exercise : running->getCurrentBaseExercises()) {
            if (std::any_of(exercise->sets.begin(), exercise->sets.end(),
                            [](const ExerciseSet &set) { return set.hasVideoAttached(); }))
                m_showRecordingsOption = true;
        }
    }
}

bool WorkoutFinishDialogViewModel::storeVideoRecordings() const
{
    return m_settings.storeVideoRecording();
}

void WorkoutFinishDialogViewModel::setStoreVideoRecordings(bool store)
{
    if (store == storeVideoRecordings())
        return;
    m_settings.setStoreVideoRecording(store);
    emit storeVideoRecordingsChanged();
}

} // namespace movara
