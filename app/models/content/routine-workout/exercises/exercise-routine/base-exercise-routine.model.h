#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/base-exercise.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-routine.h"
#include "models/value-ptr.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class BaseExerciseWorkout;

/// A plain exercise of a routine, planned with a number of sets.
class BaseExerciseRoutine : public BaseExercise<ExerciseRoutine> {
public:
    /// A new exercise: new ids, created now, in the current organisation on the coaching platform.
    BaseExerciseRoutine();

    /// Exercises that may replace this one.
    std::optional<std::vector<ValuePtr<ExerciseRoutine>>> alternativeExercises;

    /// Reads every key, then builds a missing behaviour from the legacy goal and moves a legacy preview.
    static BaseExerciseRoutine fromJson(const Json &j);
    Json toJson() const override;
    static BaseExerciseRoutine skeleton();
    /// A plain exercise copied from a template of any base kind, with a new id that remembers the template.
    static BaseExerciseRoutine fromExerciseTemplate(const BaseExerciseRoutine &templateExercise);
    /// The plan form of a performed exercise of any base kind: its values with as many sets as were logged
    /// (a left and right pair counted once); log-only keys and a challenge value are dropped.
    static BaseExerciseRoutine fromBaseExerciseWorkout(const BaseExerciseWorkout &performed);

    std::vector<ExerciseRoutine *> children() override { return {}; }
    BaseExerciseRoutine &getBaseExercise() override { return *this; }
    int64_t getExerciseDuration() const override;
    std::optional<int64_t> setCount() const { return sets; }

protected:
    struct NoDefaults {};
    /// The record before a read: nothing set, so absent keys stay unset.
    explicit BaseExerciseRoutine(NoDefaults) { isProgression.reset(); }
    /// Sets every field of the routine form from j, without the migrations.
    void readRoutineFields(const Json &j);
    void writeRoutineFields(Json &j) const;
};

} // namespace movara
