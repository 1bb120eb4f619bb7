#pragma once

#include "blocs/bluetooth-adapter.readiness.h"
#include "blocs/distance-sensor-link.h"
#include "sdk/bluetooth.client.h"

#include <QFuture>
#include <QPromise>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class IPreferences;
class TavikState;

/// The Bluetooth LE client of the distance sensor: finds it by its vendor service, connects, subscribes to
/// its distance and signal notifications, switches it into continuous averaged measurement and hands every
/// distance to TavikState. Set up once the signed-in user may use the sensor; lives as long as the process.
/// No operation fails its caller: every failure is kept in errorMessage and published.
class BleState : public DistanceSensorLink {
    Q_OBJECT
public:
    /// The address of the sensor last connected, so that the auto-connect prefers it.
    static constexpr const char *kLastDeviceKey = "tavik_last_device_id";

    struct Services {
        IBluetoothCentral *central = nullptr;
        FtmsSingleShot singleShot;
        IPreferences *preferences = nullptr;
        TavikState *tavik = nullptr;
        /// Whether the signed-in user may use the sensor.
        std::function<bool()> sensorAllowed = [] { return false; };
    };

    explicit BleState(Services services, QObject *parent = nullptr);
    ~BleState() override;

    /// The signed-in user changed: sets Bluetooth up (once) when that user may use the sensor.
    void onUserChanged();

    QFuture<void> autoConnectToMovaraTavik();
    QFuture<void> connect(const BleDevice &device);
    QFuture<void> disconnect();
    QFuture<void> stopScan();
    /// Writes the start command, waiting for a connection first.
    QFuture<void> startContinuous20HzAveraged();
    QFuture<void> stopMeasurements();

    bool initialized() const { return m_initialized; }
    bool isScanning() const { return m_isScanning; }
    bool isConnected() const { return m_isConnected; }
    bool isConnecting() const { return m_isConnecting; }
    int frequency() const { return m_frequency; }
    int lastRawDistance() const { return m_lastRawDistance; }
    /// Counts every distance the sensor reported, zeros included, so that a reader sees whether one came.
    uint64_t samplesReceived() const { return m_samplesReceived; }
    const std::optional<std::string> &errorMessage() const { return m_errorMessage; }
    const std::vector<BleDevice> &scanResults() const { return m_scanResults; }
    const std::optional<BleDevice> &device() const { return m_device; }
    const std::optional<std::string> &rememberedDeviceId() const { return m_rememberedId; }

    // The exercise views' side.
    State state() const override;
    QFuture<void> autoConnect() override { return autoConnectToMovaraTavik(); }
    QFuture<void> disconnectSensor() override { return disconnect(); }
    std::optional<std::string> lastError() const override { return m_errorMessage; }

signals:
    void connectionStateChanged(bool connected);
    void scanResultsPublished();
    /// The latest error; none when an attempt starts.
    void errorPublished(const std::optional<std::string> &error);

private:
    struct Scan;

    void initTavik();
    QFuture<void> initializeBluetooth();
    void loadRememberedDevice(std::function<void()> next);
    void runScan(const std::shared_ptr<Scan> &scan);
    void onScanResults(const std::shared_ptr<Scan> &scan);
    void endScanWindow(const std::shared_ptr<Scan> &scan);
    void connectFound(const std::shared_ptr<Scan> &scan, const BleDevice &device);
    void setUp(uint64_t attempt, const BleDevice &device, const std::vector<BleService> &services,
               const std::shared_ptr<QPromise<void>> &promise);
    void connected(const BleDevice &device, const std::shared_ptr<QPromise<void>> &promise);
    void failConnection(uint64_t attempt, const std::string &error, const std::shared_ptr<QPromise<void>> &promise);
    QFuture<void> writeStart();
    void onValue(const std::string &remoteId, const std::string &characteristic, const IBluetoothCentral::Bytes &value);
    void onConnectionChanged(const std::string &remoteId, bool isConnected);
    void onAdapterState(BluetoothAdapterState state);
    void handleDistanceUpdate(const IBluetoothCentral::Bytes &value);
    void handleDisconnection();
    void setError(std::optional<std::string> error);
    void setConnecting(bool connecting);

    Services m_services;
    IBluetoothCentral &m_central;
    bool m_initialized = false;
    bool m_isScanning = false;
    bool m_isConnected = false;
    bool m_isConnecting = false;
    int m_frequency = 0;
    int m_lastRawDistance = 0;
    uint64_t m_samplesReceived = 0;
    std::optional<std::string> m_errorMessage;
    std::vector<BleDevice> m_scanResults;
    std::optional<BleDevice> m_device;
    std::optional<std::string> m_serviceUuid;
    std::optional<std::string> m_distanceCharacteristic;
    std::optional<std::string> m_signalCharacteristic;
    std::optional<std::string> m_commandCharacteristic;
    std::optional<std::string> m_rememberedId;
    bool m_adapterListening = false;
    /// Counts connection attempts, so that a late answer of an abandoned one is recognised.
    uint64_t m_attempt = 0;
    std::shared_ptr<Scan> m_scan;
    /// Starts that wait for a connection.
    std::vector<std::shared_ptr<QPromise<void>>> m_waitingStarts;
};

} // namespace movara
