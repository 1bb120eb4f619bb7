#pragma once

#include "blocs/bluetooth-adapter.readiness.h"
#include "blocs/workout-session.h"
#include "utils/tick-source.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace movara {

class FtmsDeviceService;

/// The session of a cardio workout on a fitness machine: records the machine's samples into the workout,
/// runs its intervals on a one-second tick, tells the machine each interval's target, starts the machine's
/// workout at the beginning and stops it at the finish, and keeps the interval plan for the next start.
/// It uses the machine it is given but does not own it; only a machine it finds itself is its own.
class CardioWorkoutPlayer : public WorkoutSession {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A cardio session belongs to the running workout.")
public:
    struct Services {
        /// The one-second interval tick.
        std::function<std::unique_ptr<ITickSource>()> makeTicker;
        /// The waits between machine commands.
        FtmsSingleShot singleShot;
        /// Epoch milliseconds.
        std::function<int64_t()> nowMs;
        /// A machine client of its own, for a scan while none is held.
        std::function<std::unique_ptr<FtmsDeviceService>()> makeService;
        /// Keeps the athlete's plan of the kind; settles once stored.
        std::function<QFuture<void>(const std::string &uid, CardioType, const std::vector<CardioInterval> &)>
            saveIntervalHistory;
    };

    /// A new cardio workout of the kind; with a machine, its workout is started on it at once.
    CardioWorkoutPlayer(WorkoutBloc &bloc, Services services, CardioType cardioType,
                        const std::optional<std::vector<CardioInterval>> &intervals, FtmsDeviceService *service,
                        QObject *parent = nullptr);
    /// Continues a stored cardio workout at its interval, measured again from zero, on no machine.
    static std::unique_ptr<CardioWorkoutPlayer> fromWorkout(WorkoutBloc &bloc, Services services, Workout stored);
    ~CardioWorkoutPlayer() override;

    Workout &workout() override { return m_workout; }
    std::string sessionName() const override { return "CardioWorkoutPlayer"; }
    void dispose() override;
    /// The machine in use, none without one.
    FtmsDeviceService *service() const;

    /// The interval at the current index, none before or after the intervals.
    std::optional<CardioInterval> currentInterval() const;
    /// In the current interval's end unit: seconds, metres or kilojoules since it began.
    std::optional<double> currentIntervalElapsedValue() const;
    /// What is left of the end value, 0 up to the end value.
    std::optional<double> currentIntervalRemainingValue() const;
    /// 0 to 1; none for an end value of 0.
    std::optional<double> currentIntervalProgress() const;
    bool intervalTimerRunning() const { return m_ticker && m_ticker->isActive(); }

    /// Begins the interval at the index afresh; an index outside the intervals changes nothing.
    void skipToInterval(int64_t index);

    QFuture<void> scanForDevices();
    /// Fail when the machine cannot take the command; nothing happens without a machine.
    QFuture<void> setResistanceLevel(int level);
    /// Pauses the machine's workout and, once it took the command (or without a machine), the session's
    /// own time: the intervals and the duration stand still until the resume.
    QFuture<void> pauseFtmsDeviceWorkout();
    /// Starts the machine's paused workout again, then the session's time.
    QFuture<void> resumeFtmsDeviceWorkout();
    bool isPaused() const { return m_pausedSinceMs.has_value(); }
    /// The time spent paused so far, the running pause with it.
    int64_t pausedMs() const;
    QFuture<void> disconnect();

protected:
    QFuture<void> onAfterThreadCreated() override;
    QFuture<void> onBeforeFinish() override;
    QFuture<void> onAfterFinish() override;

private:
    CardioWorkoutPlayer(WorkoutBloc &bloc, Services services, Workout workout);

    void attach(FtmsDeviceService *service);
    void startMachine();
    void startIntervals();
    void beginInterval(int64_t index);
    void applyTarget(int64_t index);
    void checkProgress();
    void onSample(const FtmsWorkoutDataPoint &sample);
    void saveIntervalHistory();
    /// Settles when the machine took the command (at once without one), then runs `then`.
    QFuture<void> commandThen(QFuture<void> command, std::function<void()> then);
    /// Keeps the workout where a kill of the program cannot take it: at each new interval and every few
    /// samples, so a restart continues at its interval with what was recorded.
    void persist();
    bool hasIntervals() const { return m_workout.intervals && !m_workout.intervals->empty(); }

    Services m_services;
    Workout m_workout;
    QPointer<FtmsDeviceService> m_service;
    std::unique_ptr<FtmsDeviceService> m_ownService;
    std::unique_ptr<ITickSource> m_ticker;
    std::optional<int64_t> m_intervalStartMs;
    double m_intervalStartDistance = 0;
    double m_intervalWork = 0;
    std::optional<int64_t> m_lastDataPointMs;
    bool m_pendingInitialTarget = false;
    int m_samplesSincePersist = 0;
    std::optional<int64_t> m_pausedSinceMs;
    int64_t m_pausedMs = 0;
};

} // namespace movara
