#include "components/pages/coach-dashboard/dragged-exercise.h"

#include "models/content/routine-workout/exercises/exercise-meta/exercise-routine.h"

namespace movara::coaching {

DraggedExercise DraggedExercise::ofPreset(ExercisePreset preset)
{
    DraggedExercise dragged;
    dragged.m_preset = std::make_shared<const ExercisePreset>(std::move(preset));
    return dragged;
}

DraggedExercise DraggedExercise::ofExercise(ValuePtr<ExerciseRoutine> exercise)
{
    DraggedExercise dragged;
    dragged.m_exercise = std::move(exercise);
    return dragged;
}

QString DraggedExercise::kind() const
{
    if (m_preset)
        return QStringLiteral("preset");
    return m_exercise ? QStringLiteral("exercise") : QString();
}

QString DraggedExercise::id() const
{
    if (m_preset)
        return QString::fromStdString(m_preset->id);
    return m_exercise ? QString::fromStdString(m_exercise->id) : QString();
}

QString DraggedExercise::name() const
{
    if (m_preset)
        return QString::fromStdString(m_preset->localizedName());
    return m_exercise ? QString::fromStdString(m_exercise->localizedName()) : QString();
}

} // namespace movara::coaching
