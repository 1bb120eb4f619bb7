#pragma once

#include "models/content/routine-workout/workout.model.h"
#include "models/workout-thread.model.h"

#include <QVariant>

#include <optional>

namespace movara {

/// A workout or a thread handed over from QML in its JSON form; none for null or a form that does not read
/// (logged).
std::optional<Workout> workoutFromVariant(const QVariant &workoutJson);
std::optional<WorkoutThread> workoutThreadFromVariant(const QVariant &threadJson);
/// A value handed over from QML as JSON; null for an invalid value.
Json jsonFromVariant(const QVariant &value);

} // namespace movara
