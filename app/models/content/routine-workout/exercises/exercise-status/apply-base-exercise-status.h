#pragma once

namespace movara {

class BaseExerciseRoutine;
class ExerciseStatus;

/// Brings the exercise back to where the user left it: the stored progression, else the first one of a
/// sequential exercise that has none selected. Changes the exercise in place.
void applyBaseExerciseStatus(const ExerciseStatus &status, BaseExerciseRoutine &exercise);

} // namespace movara
