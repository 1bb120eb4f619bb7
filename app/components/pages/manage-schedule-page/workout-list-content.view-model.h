#pragma once

#include "models/schedule/schedule-entry.model.h"
#include "models/workout-thread.model.h"

#include <QDate>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace movara {

/// The card of a finished workout: "dd.MM.yyyy HH:mm" of its finish and its duration in total hours
/// ("25:03:00"); no duration when either time is missing.
struct CompletedWorkoutCardTexts {
    QString name;
    QString finishedText;
    QString durationText;
};
CompletedWorkoutCardTexts completedWorkoutCardTexts(const WorkoutThread &thread);

/// The sheet of one calendar date: its finished workouts, then its planned workout days, and the rest-day
/// block when nothing is planned or every planned day is a rest day. Its inputs are fixed for its life.
class WorkoutListContentViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The calendar opens the day's list.")
    Q_PROPERTY(QString dateText READ dateText CONSTANT)
    Q_PROPERTY(bool showRestBlock READ showRestBlock CONSTANT)
    Q_PROPERTY(bool isToday READ isToday CONSTANT)
    /// Maps with "key", "threadId", "name", "finishedText" and "durationText", in the order given.
    Q_PROPERTY(QVariantList completedWorkouts READ completedWorkouts CONSTANT)
    /// The planned days with a routine, as maps with "key", "routineId" and "entry" (a schedule day record).
    Q_PROPERTY(QVariantList routineDays READ routineDays CONSTANT)
public:
    struct Inputs {
        std::vector<ScheduleEntry> plannedDays;
        /// Threads without a workout are left out.
        std::vector<WorkoutThread> finishedWorkouts;
        QDate date;
        QDate today;
        QLocale locale;
    };
    /// Opens the log of a finished workout as a full page.
    using OpenWorkoutLog = std::function<void(const WorkoutThread &thread)>;

    WorkoutListContentViewModel(Inputs inputs, OpenWorkoutLog openWorkoutLog, QObject *parent = nullptr);

    QString dateText() const;
    bool showRestBlock() const;
    bool isToday() const { return m_inputs.date == m_inputs.today; }
    QVariantList completedWorkouts() const;
    QVariantList routineDays() const;

    Q_INVOKABLE void openWorkout(const QString &threadId);

private:
    Inputs m_inputs;
    OpenWorkoutLog m_openWorkoutLog;
};

} // namespace movara
