#pragma once

#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/schedule/sequential-schedule.model.h"

#include <algorithm>

namespace movara {

/// Whether a program's exercise belongs to the phase the program is in now: an exercise named for no phase
/// belongs to every phase, one named for some phases to none while the program has no current phase.
inline bool isInCurrentPhase(const SequentialSchedule &schedule, const BaseExerciseRoutine &exercise)
{
    if (!exercise.phaseIds)
        return true;
    const SchedulePhase *phase = schedule.currentPhase();
    if (!phase || !phase->id)
        return false;
    return std::find(exercise.phaseIds->begin(), exercise.phaseIds->end(), *phase->id) != exercise.phaseIds->end();
}

} // namespace movara
