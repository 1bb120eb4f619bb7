#include "components/shared/exercises/exercise-handle.h"

namespace movara {

ExerciseHandle ExerciseHandle::plan(ValuePtr<ExerciseRoutine> exercise)
{
    ExerciseHandle handle;
    if (exercise)
        handle.m_plan = std::make_shared<ValuePtr<ExerciseRoutine>>(std::move(exercise));
    return handle;
}

ExerciseHandle ExerciseHandle::log(ValuePtr<ExerciseWorkout> exercise)
{
    ExerciseHandle handle;
    if (exercise)
        handle.m_log = std::make_shared<ValuePtr<ExerciseWorkout>>(std::move(exercise));
    return handle;
}

} // namespace movara
