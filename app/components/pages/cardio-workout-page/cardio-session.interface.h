#pragma once

#include "blocs/ftms-protocol.h"
#include "components/pages/cardio-workout-page/interval-format.h"
#include "components/pages/cardio-workout-page/metrics-grid.list-model.h"
#include "models/content/routine-workout/workout.model.h"
#include "models/workout-thread.model.h"

#include <QFuture>
#include <QObject>

#include <optional>
#include <string>

namespace movara {

/// The running cardio session as its pages see it: its machine's state, the workout's readings and
/// intervals, and the actions the athlete takes. Notifies `changed` on every change of either.
class ICardioSession : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// The session has a machine client (it was started on one, or has scanned since).
    virtual bool hasMachine() const = 0;
    virtual bool isScanning() const = 0;
    virtual std::optional<std::string> machineError() const = 0;
    /// The connected device's platform name; none while no device is connected.
    virtual std::optional<std::string> deviceName() const = 0;
    virtual std::optional<std::string> machineType() const = 0;
    virtual std::optional<FtmsDeviceCapabilities> capabilities() const = 0;
    /// The level last commanded; 0 without a machine.
    virtual int commandedResistanceLevel() const = 0;
    /// The targets last commanded; none without a machine.
    virtual std::optional<cardio::MachineTargets> machineTargets() const = 0;

    virtual const Workout &workout() const = 0;
    virtual LiveReadings readings() const = 0;
    virtual std::optional<double> currentIntervalRemainingValue() const = 0;
    virtual std::optional<double> currentIntervalProgress() const = 0;
    virtual void skipToInterval(int64_t index) = 0;

    virtual QFuture<void> scanForDevices() = 0;
    virtual QFuture<void> setResistanceLevel(int level) = 0;
    virtual QFuture<void> pauseFtmsDeviceWorkout() = 0;
    virtual QFuture<void> resumeFtmsDeviceWorkout() = 0;
    /// The session's time stands still: paused on the machine and not resumed yet.
    virtual bool isPaused() const = 0;
    virtual QFuture<void> disconnect() = 0;
    /// The finished thread, none when the finish did not happen.
    virtual QFuture<std::optional<WorkoutThread>> finishWorkout() = 0;

signals:
    void changed();
};

} // namespace movara
