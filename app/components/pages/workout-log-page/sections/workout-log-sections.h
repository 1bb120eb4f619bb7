#pragma once

#include "models/content/routine-workout/workout.model.h"
#include "models/workout-thread.model.h"

#include <QVariant>

#include <optional>

#ifndef MOVARA_PERSONAL_RECORDS
#define MOVARA_PERSONAL_RECORDS 1
#endif

namespace movara {

/// The personal-records switch: whether the log shows the records a workout set. A build setting; nothing
/// changes it while the program runs.
constexpr bool workoutLogPersonalRecordsEnabled()
{
    return MOVARA_PERSONAL_RECORDS != 0;
}

/// A workout or a thread handed over from QML in its JSON form; none for null or a form that does not read
/// (logged).
std::optional<Workout> workoutFromVariant(const QVariant &workoutJson);
std::optional<WorkoutThread> workoutThreadFromVariant(const QVariant &threadJson);
/// A value handed over from QML as JSON; null for an invalid value.
Json jsonFromVariant(const QVariant &value);

} // namespace movara
