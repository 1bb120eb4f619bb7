#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace movara::coaching {

/// The payload a library row carries into a plan editor: a catalogue preset or a template exercise. Drop
/// targets read the record itself; the properties are what a drop preview shows.
class DraggedExercise {
    Q_GADGET
    QML_VALUE_TYPE(draggedExercise)
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
public:
    DraggedExercise() = default;
    static DraggedExercise ofPreset(ExercisePreset preset);
    static DraggedExercise ofExercise(ValuePtr<ExerciseRoutine> exercise);

    /// "preset" or "exercise"; empty for none.
    QString kind() const;
    QString id() const;
    QString name() const;
    const std::shared_ptr<const ExercisePreset> &preset() const { return m_preset; }
    const ValuePtr<ExerciseRoutine> &exercise() const { return m_exercise; }

private:
    std::shared_ptr<const ExercisePreset> m_preset;
    ValuePtr<ExerciseRoutine> m_exercise;
};

/// A routine row's payload into a schedule: a new entry of a day whose workout is the routine.
class DraggedScheduleEntry {
    Q_GADGET
    QML_VALUE_TYPE(draggedScheduleEntry)
    Q_PROPERTY(QString workoutId MEMBER workoutId CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
public:
    QString workoutId;
    /// The drag preview's text: the routine's name.
    QString name;
};

} // namespace movara::coaching

Q_DECLARE_METATYPE(movara::coaching::DraggedExercise)
Q_DECLARE_METATYPE(movara::coaching::DraggedScheduleEntry)
