#pragma once

#include "models/content/routine-workout/exercises/exercise-workout/ftms-workout-data-point.model.h"

#include <QObject>

#include <optional>
#include <string>

namespace movara {

/// The fitness machine connected now, as the workout sessions follow it: its kind and the samples it sends.
/// The connection forwards the samples of whichever machine it holds, so a follower never subscribes again
/// when the machine is exchanged and no sample falls between two subscriptions.
class IMachineConnection : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// The "deviceType" label of the machine held now ("Indoor Bike", "Treadmill", "Rower"); none without one.
    virtual std::optional<std::string> deviceType() const = 0;

signals:
    /// A machine was connected, exchanged or let go.
    void machineChanged();
    /// A sample of the machine held now.
    void sampled(const movara::FtmsWorkoutDataPoint &sample);
};

/// The desktop's connection: this build reaches no Bluetooth central, so no machine is ever held and no
/// sample arrives; follow-along workouts run on the video alone.
class NoMachineConnection final : public IMachineConnection {
    Q_OBJECT
public:
    using IMachineConnection::IMachineConnection;
    std::optional<std::string> deviceType() const override { return std::nullopt; }
};

} // namespace movara
