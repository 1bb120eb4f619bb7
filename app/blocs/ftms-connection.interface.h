#pragma once

#include "blocs/ftms-protocol.h"
#include "models/content/routine-workout/exercises/exercise-workout/ftms-workout-data-point.model.h"

#include <QFuture>
#include <QObject>

#include <optional>
#include <string>
#include <vector>

namespace movara {

class IMachineConnection;

/// A fitness machine that a scan found: the platform's remote identifier and its platform name (possibly
/// empty; it comes off the radio).
struct FtmsScanResult {
    std::string deviceId;
    std::string name;
    bool operator==(const FtmsScanResult &) const = default;
};

/// The scan for fitness machines: whether it runs, what it found and why it could not start.
class IFtmsBluetoothState : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isScanning() const = 0;
    virtual std::vector<FtmsScanResult> scanResults() const = 0;
    /// Why scanning did not start; none while it runs or after a clean stop.
    virtual std::optional<std::string> errorMessage() const = 0;
    /// The machine chosen for connection.
    virtual std::optional<FtmsScanResult> selectedDevice() const = 0;
    virtual void startScanning() = 0;
    virtual void stopScanning() = 0;

signals:
    void changed();
};

/// The process-wide holder of the connected fitness machine and of its scan. A machine connected through it
/// stays connected for every page until it is disconnected.
class IFtmsConnectionState : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual IFtmsBluetoothState &bluetoothState() = 0;
    /// A device service is held and it has its device.
    virtual bool isConnected() const = 0;
    /// The platform name of the connected device.
    virtual std::optional<std::string> deviceName() const = 0;
    /// The machine type text the machine reported ("Indoor Bike").
    virtual std::optional<std::string> machineType() const = 0;
    virtual std::optional<FtmsDeviceCapabilities> capabilities() const = 0;
    /// The last sample the held machine sent, kept after the machine itself dropped the connection; none
    /// without a held machine or before its first sample.
    virtual std::optional<FtmsWorkoutDataPoint> lastDataPoint() const { return std::nullopt; }
    /// Replaces any held machine by the scanned one, marked as chosen at once; fails when it cannot connect.
    virtual QFuture<void> connectDevice(const FtmsScanResult &device) = 0;
    /// Lets the held machine go; nothing without one.
    virtual QFuture<void> disconnect() = 0;
    /// The held machine as the workout sessions follow it.
    virtual IMachineConnection &machine() = 0;

    /// The installed holder, else the desktop's own.
    static IFtmsConnectionState &current();
    static void install(IFtmsConnectionState *state);

signals:
    void changed();
};

/// The desktop's holder: this build reaches no Bluetooth central, so a scan ends at once with the message a
/// device without Bluetooth support shows, and no machine is ever connected.
class NoBluetoothFtmsState final : public IFtmsBluetoothState {
    Q_OBJECT
public:
    using IFtmsBluetoothState::IFtmsBluetoothState;
    bool isScanning() const override { return false; }
    std::vector<FtmsScanResult> scanResults() const override { return {}; }
    std::optional<std::string> errorMessage() const override { return m_error; }
    std::optional<FtmsScanResult> selectedDevice() const override { return std::nullopt; }
    void startScanning() override;
    void stopScanning() override {}

private:
    std::optional<std::string> m_error;
};

class NoFtmsConnectionState final : public IFtmsConnectionState {
    Q_OBJECT
public:
    using IFtmsConnectionState::IFtmsConnectionState;
    IFtmsBluetoothState &bluetoothState() override { return m_bluetooth; }
    bool isConnected() const override { return false; }
    std::optional<std::string> deviceName() const override { return std::nullopt; }
    std::optional<std::string> machineType() const override { return std::nullopt; }
    std::optional<FtmsDeviceCapabilities> capabilities() const override { return std::nullopt; }
    QFuture<void> connectDevice(const FtmsScanResult &) override;
    QFuture<void> disconnect() override { return QtFuture::makeReadyFuture(); }
    IMachineConnection &machine() override;

private:
    NoBluetoothFtmsState m_bluetooth;
};

} // namespace movara
