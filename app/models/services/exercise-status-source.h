#pragma once

#include "models/content/routine-workout/exercises/exercise-status/exercise-status.model.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace movara {

class BaseExerciseRoutine;

/// A user's exercise statuses as the state layer's status holder looks them up (cached per user, else
/// fetched).
class IExerciseStatusSource {
public:
    /// Called once, on the event loop: the status (none when the user has none for the exercise), or the
    /// lookup's failure.
    using Reply = std::function<void(std::optional<ExerciseStatus> status, std::exception_ptr error)>;

    virtual ~IExerciseStatusSource() = default;
    /// The status stored for the exercise in the user's group of its preset.
    virtual void getExerciseStatusForExercise(const BaseExerciseRoutine &exercise, const std::string &uid,
                                              Reply reply) const = 0;
};

} // namespace movara
