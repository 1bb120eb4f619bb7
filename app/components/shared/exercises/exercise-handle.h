#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-routine.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout.h"
#include "models/value-ptr.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace movara {

/// An exercise slot of either form as the exercise views hold it: a copy of the caller's record, so that
/// what a view asks of it (a level's inherited fields, a set's confirmation) never changes the caller's
/// record. Callers hand a new handle when their exercise changes.
class ExerciseHandle {
    Q_GADGET
    QML_VALUE_TYPE(exerciseHandle)
    Q_PROPERTY(bool isValid READ isValid CONSTANT)
    Q_PROPERTY(bool isLog READ isLog CONSTANT)
public:
    ExerciseHandle() = default;
    static ExerciseHandle plan(ValuePtr<ExerciseRoutine> exercise);
    static ExerciseHandle log(ValuePtr<ExerciseWorkout> exercise);

    bool isValid() const { return plan() || log(); }
    bool isLog() const { return log() != nullptr; }
    ExerciseRoutine *plan() const { return m_plan ? m_plan->get() : nullptr; }
    ExerciseWorkout *log() const { return m_log ? m_log->get() : nullptr; }
    /// Copies of the held record; empty when the handle holds the other form.
    ValuePtr<ExerciseRoutine> planCopy() const { return m_plan ? *m_plan : ValuePtr<ExerciseRoutine>(); }
    ValuePtr<ExerciseWorkout> logCopy() const { return m_log ? *m_log : ValuePtr<ExerciseWorkout>(); }

    /// Calls f with the slot of whichever form it holds; gives `otherwise` for an empty handle.
    template <typename F, typename R> R visit(F &&f, R otherwise) const
    {
        if (ExerciseRoutine *routine = plan())
            return f(*routine);
        if (ExerciseWorkout *workout = log())
            return f(*workout);
        return otherwise;
    }

    bool operator==(const ExerciseHandle &other) const { return m_plan == other.m_plan && m_log == other.m_log; }

private:
    std::shared_ptr<ValuePtr<ExerciseRoutine>> m_plan;
    std::shared_ptr<ValuePtr<ExerciseWorkout>> m_log;
};

} // namespace movara
