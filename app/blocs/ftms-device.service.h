#pragma once

#include "blocs/bluetooth-adapter.readiness.h"
#include "blocs/ftms-protocol.h"
#include "models/content/routine-workout/exercises/exercise-workout/cardio-interval.model.h"
#include "sdk/bluetooth.client.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <optional>
#include <string>

namespace movara {

/// The client of one Bluetooth fitness machine: finds it, connects, reads what it can do, turns each data
/// notification into a sample and sends it control commands. Notifies `changed` on every change of state.
class FtmsDeviceService : public QObject {
    Q_OBJECT
public:
    using Now = std::function<DateTime()>;

    FtmsDeviceService(IBluetoothCentral &central, FtmsSingleShot singleShot, Now now, QObject *parent = nullptr);
    ~FtmsDeviceService() override;

    const std::optional<std::string> &errorMessage() const { return m_errorMessage; }
    const std::optional<std::string> &deviceType() const { return m_deviceType; }
    bool isScanning() const { return m_isScanning; }
    const std::optional<FtmsDeviceCapabilities> &capabilities() const { return m_capabilities; }
    const std::optional<BleDevice> &device() const { return m_device; }
    bool hasControlPoint() const { return m_controlPointService.has_value(); }
    int targetResistanceLevel() const { return m_targetResistanceLevel; }
    double targetSpeed() const { return m_targetSpeed; }
    double targetIncline() const { return m_targetIncline; }
    int targetPower() const { return m_targetPower; }
    bool hasControl() const { return m_hasControl; }
    const std::optional<FtmsWorkoutDataPoint> &lastDataPoint() const { return m_lastDataPoint; }

    /// Scans for ten seconds and connects to the first machine found; settles when the scan ends.
    QFuture<void> scanForDevices();
    /// Fails when the connection fails or the machine offers no fitness machine service; a failed Feature
    /// read, Control Point set-up or data subscription is logged and the connection goes on.
    QFuture<void> connectToDevice(const BleDevice &device);
    QFuture<void> requestControl();
    QFuture<void> setResistanceLevel(int level);
    QFuture<void> setTargetPower(int watts);
    QFuture<void> setTargetSpeed(double kmh);
    QFuture<void> setTargetIncline(double percent);
    /// Keeps a target in its field without sending it, for a machine that cannot be told one, so that the
    /// pages still show what the interval asks for; levels and watts are rounded halves away from zero.
    void recordTarget(IntervalTargetType type, double value);
    QFuture<void> startFtmsDeviceWorkout();
    QFuture<void> pauseFtmsDeviceWorkout();
    QFuture<void> stopFtmsDeviceWorkout();
    /// Asks the platform to disconnect; the disconnection event then resets the state.
    QFuture<void> disconnect();
    /// Ends every subscription and lets the machine go without waiting; the service is not used again.
    void dispose();

signals:
    void changed();
    /// Each sample, in the notification's turn.
    void dataPoint(const movara::FtmsWorkoutDataPoint &sample);

private:
    void onScanResults();
    void endScan();
    void setUp(const BleDevice &device, const std::vector<BleService> &services,
               const std::shared_ptr<QPromise<void>> &promise);
    void readCapabilities(const BleDevice &device, const BleService &service, std::function<void()> next);
    void setUpControlPoint(const BleService &service, std::function<void()> next);
    void setUpData(const BleService &service);
    void applyNameRule(const BleDevice &device);
    QFuture<void> command(ftms::Bytes bytes, std::function<void()> record);
    void onValue(const std::string &remoteId, const std::string &characteristic, const ftms::Bytes &value);
    void onConnectionChanged(const std::string &remoteId, bool connected);
    void handleDisconnection();

    IBluetoothCentral &m_central;
    FtmsSingleShot m_singleShot;
    Now m_now;

    std::optional<std::string> m_errorMessage;
    std::optional<std::string> m_deviceType;
    bool m_isScanning = false;
    std::optional<FtmsDeviceCapabilities> m_capabilities;
    std::optional<BleDevice> m_device;
    std::optional<std::string> m_controlPointService;
    int m_targetResistanceLevel = 0;
    double m_targetSpeed = 0;
    double m_targetIncline = 0;
    // A machine that is never told a power target reads 1 W, not 0, as the cardio page expects.
    int m_targetPower = 1;
    bool m_hasControl = false;
    std::optional<FtmsWorkoutDataPoint> m_lastDataPoint;

    // The four subscriptions: scan results, data, connection state and Control Point responses.
    QMetaObject::Connection m_scanSubscription;
    bool m_dataSubscribed = false;
    bool m_connectionSubscribed = false;
    bool m_controlSubscribed = false;
    bool m_connecting = false;
    bool m_disconnectRequested = false;
    bool m_disposed = false;
};

} // namespace movara
