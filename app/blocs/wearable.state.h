#pragma once

#include "players/player-state.h"
#include "utils/static-instance.h"

#include <QFuture>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara {


class WorkoutPlayer;

/// The paired watch as the bridge talks to it. Nothing on the desktop offers one, so the bridge's handle
/// stays absent there and its steps settle at once; a connection fills these in.
class IWatchConnection {
public:
    virtual ~IWatchConnection() = default;
    virtual QFuture<void> syncWithWatch() = 0;
    virtual QFuture<void> startWorkout(const std::string &workoutName) = 0;
    virtual QFuture<void> sendPlayerStateInformation() = 0;
    virtual QFuture<void> stopWorkout(bool syncHealthData) = 0;
    virtual QFuture<void> clearWorkout() = 0;
};

/// The bridge between the running workout and a paired watch: follows the workout player and the state of
/// its current exercise, keeps the watch in step every 5 seconds and at every change, and offers the
/// watch's readings to the workout screens. Lives for the whole process.
class WearableState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The wearable bridge is process-wide.")
    Q_PROPERTY(int heartRate READ heartRateOrZero NOTIFY healthDataChanged)
    Q_PROPERTY(int calories READ caloriesOrZero NOTIFY healthDataChanged)
public:
    using Instance = StaticInstance<WearableState>;
    static constexpr int kSyncIntervalMs = 5000;
    /// Opens the watch connection; absent where there is none (the desktop).
    using WatchConnector = std::function<std::unique_ptr<IWatchConnection>()>;

    /// Starts init at once with the connector (none: no watch).
    explicit WearableState(WatchConnector connector = {}, QObject *parent = nullptr);
    ~WearableState() override;
    static WearableState &instance() { return Instance::get(); }

    /// Sets the watch handle once; a second call fails, the handle being set already.
    QFuture<void> init();
    bool hasWatch() const { return m_watch != nullptr; }

    /// Follows the player: syncs, restarts the sync timer and listens to the player's announcements.
    void setWorkoutPlayer(WorkoutPlayer *player);
    WorkoutPlayer *workoutPlayer() const { return m_workoutPlayer; }

    QFuture<void> syncWithWatch();
    QFuture<void> startWorkout(const std::string &workoutName);
    QFuture<void> sendPlayerStateInformation();
    QFuture<void> stopWorkout(bool syncHealthData);
    QFuture<void> clearWorkout();

    std::optional<int> heartRate() const { return m_heartRate; }
    std::optional<int> calories() const { return m_calories; }
    int heartRateOrZero() const { return m_heartRate.value_or(0); }
    int caloriesOrZero() const { return m_calories.value_or(0); }
    /// When true the finish flows leave the health data to the watch.
    bool watchHandlesHealthData() const { return m_watchHandlesHealthData; }
    /// The exercise whose player state is followed.
    const std::optional<std::string> &lastExerciseId() const { return m_lastExerciseId; }
    const QTimer &syncTimer() const { return m_syncTimer; }
    /// The player state listened to, null without one.
    PlayerState *followedState() const { return m_followedState; }

signals:
    void healthDataChanged();

private:
    void onWorkoutPlayerChanged(WorkoutPlayer *player);

    WatchConnector m_connector;
    std::unique_ptr<IWatchConnection> m_watch;
    bool m_initialized = false;
    std::optional<int> m_heartRate;
    std::optional<int> m_calories;
    bool m_watchHandlesHealthData = false;
    QPointer<WorkoutPlayer> m_workoutPlayer;
    QMetaObject::Connection m_exerciseStateSubscription;
    QPointer<PlayerState> m_followedState;
    QTimer m_syncTimer;
    std::optional<std::string> m_lastExerciseId;
};

} // namespace movara
