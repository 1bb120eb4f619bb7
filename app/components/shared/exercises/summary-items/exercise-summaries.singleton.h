#pragma once

#include "components/shared/exercises/exercise-handle.h"
#include "models/workout-thread.model.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace movara {

class BaseExerciseWorkout;
class ExerciseSet;

/// One logged set's row of a summary, ready to lay out.
class SummarySetRowLook {
    Q_GADGET
    QML_VALUE_TYPE(summarySetRowLook)
    Q_PROPERTY(int setIndex MEMBER setIndex CONSTANT)
    /// The set badge: its number corrected for sides, and "L" or "R".
    Q_PROPERTY(QString indexLabel MEMBER indexLabel CONSTANT)
    Q_PROPERTY(bool completed MEMBER completed CONSTANT)
    Q_PROPERTY(QString reps MEMBER reps CONSTANT)
    /// Empty when the column is not shown.
    Q_PROPERTY(QString rest MEMBER rest CONSTANT)
    Q_PROPERTY(QString weight MEMBER weight CONSTANT)
    Q_PROPERTY(bool hasBand MEMBER hasBand CONSTANT)
    Q_PROPERTY(QColor bandColor MEMBER bandColor CONSTANT)
    Q_PROPERTY(bool videoSlot MEMBER videoSlot CONSTANT)
    Q_PROPERTY(bool hasVideo MEMBER hasVideo CONSTANT)
    /// The camera waits until the local recording is found.
    Q_PROPERTY(bool needsFileCheck MEMBER needsFileCheck CONSTANT)
    Q_PROPERTY(QString localVideoPath MEMBER localVideoPath CONSTANT)
    Q_PROPERTY(QString debugLine MEMBER debugLine CONSTANT)
    Q_PROPERTY(QString progressionName MEMBER progressionName CONSTANT)
public:
    int setIndex = 0;
    QString indexLabel;
    bool completed = false;
    QString reps;
    QString rest;
    QString weight;
    bool hasBand = false;
    QColor bandColor;
    bool videoSlot = false;
    bool hasVideo = false;
    bool needsFileCheck = false;
    QString localVideoPath;
    QString debugLine;
    QString progressionName;

    static SummarySetRowLook of(BaseExerciseWorkout &exercise, int index, bool anyVideo);
    bool operator==(const SummarySetRowLook &) const = default;
};

/// What a workout's summary list shows: a spinner while the workout is absent, a notice for a workout
/// without exercises, else one item per exercise.
class WorkoutSummaryLook {
    Q_GADGET
    QML_VALUE_TYPE(workoutSummaryLook)
    Q_PROPERTY(bool loading MEMBER loading CONSTANT)
    Q_PROPERTY(bool empty MEMBER empty CONSTANT)
    /// ExerciseHandle values, in logged order.
    Q_PROPERTY(QVariantList exercises MEMBER exercises CONSTANT)
public:
    bool loading = true;
    bool empty = false;
    QVariantList exercises;

    static WorkoutSummaryLook of(const std::optional<Workout> &workout);
    static WorkoutSummaryLook of(const WorkoutThread &thread) { return of(thread.workout); }
    bool operator==(const WorkoutSummaryLook &) const = default;
};

/// The summary views' decisions for QML: which view an exercise gets and the texts of its rows.
/// Stateless; the views pass their exercise handle and bind to the answer.
class ExerciseSummaries : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    /// "base", "warmupSuperset", "superset", "alternatives" or "notImplemented".
    Q_INVOKABLE static QString kind(const movara::ExerciseHandle &exercise);
    Q_INVOKABLE static QString notImplementedText(const movara::ExerciseHandle &exercise);
    /// The alternative that was done; an empty handle for an empty group.
    Q_INVOKABLE static movara::ExerciseHandle alternative(const movara::ExerciseHandle &group);
    Q_INVOKABLE static QString supersetName(const movara::ExerciseHandle &superset);
    /// The superset's members as handles, in order.
    Q_INVOKABLE static QVariantList members(const movara::ExerciseHandle &superset);
    /// SummarySetRowLook values, one per logged set.
    Q_INVOKABLE static QVariantList rows(const movara::ExerciseHandle &exercise);
    Q_INVOKABLE static QStringList averages(const movara::ExerciseHandle &exercise);
    /// Empty without a note.
    Q_INVOKABLE static QString note(const movara::ExerciseHandle &exercise);
    /// A summary of a workout given in its JSON form (null for one still loading), for previews.
    Q_INVOKABLE static movara::WorkoutSummaryLook fromWorkoutJson(const QVariant &workoutJson);
};

} // namespace movara
