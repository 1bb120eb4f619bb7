#pragma once

#include "components/pages/workout-page/overview/workout-duration.component.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {

class AppSettings;
class Workout;

/// The finish of the running workout after the user confirmed it: the sign-in check (a signed-out user's
/// workout is persisted as unfinished and the not-signed-in dialog shown) and then the finishing flow. The
/// finish dialog's confirmed path fills it, so that every finish button runs the same check.
class IWorkoutFinishStarter {
public:
    virtual ~IWorkoutFinishStarter() = default;
    virtual void finishConfirmedWorkout() = 0;
};

/// The sheet shown once the last set of the workout is over: the workout's name and note, whether the set
/// recordings are kept, and the button that finishes and saves the workout.
class FinishedWorkoutBottomSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the workout controls' host")
    /// The sheet's fields need the running workout; without one they are left out.
    Q_PROPERTY(bool hasWorkout READ hasWorkout NOTIFY changed)
    Q_PROPERTY(QString workoutName READ workoutName WRITE setWorkoutName NOTIFY changed)
    Q_PROPERTY(QString workoutNote READ workoutNote WRITE setWorkoutNote NOTIFY changed)
    /// The workout's running time, refreshed every second.
    Q_PROPERTY(QString durationText READ durationText NOTIFY durationChanged)
    /// The check box appears only when a set of the exercises in play carries a video.
    Q_PROPERTY(bool showsSaveRecordings READ showsSaveRecordings NOTIFY changed)
    Q_PROPERTY(bool storeVideoRecording READ storeVideoRecording WRITE setStoreVideoRecording NOTIFY changed)
public:
    /// The running time's clock and its one-second tick; without a clock the process's clock is read.
    struct Timing {
        std::function<int64_t()> nowMs;
        std::unique_ptr<ITickSource> ticks;
    };

    /// `runningWorkout` answers the running workout, none while no workout runs.
    FinishedWorkoutBottomSheetModel(std::function<Workout *()> runningWorkout, AppSettings &settings,
                                    IWorkoutFinishStarter &finish, Timing timing = {}, QObject *parent = nullptr);

    bool hasWorkout() const;
    QString workoutName() const;
    void setWorkoutName(const QString &name);
    QString workoutNote() const;
    void setWorkoutNote(const QString &note);
    QString durationText() const { return m_duration.text(); }
    bool showsSaveRecordings() const;
    bool storeVideoRecording() const;
    void setStoreVideoRecording(bool value);

    /// "Finish & Save Workout".
    Q_INVOKABLE void finish();

signals:
    void changed();
    void durationChanged();

private:
    std::function<Workout *()> m_runningWorkout;
    AppSettings &m_settings;
    IWorkoutFinishStarter &m_finish;
    WorkoutDurationClock m_duration;
};

} // namespace movara
