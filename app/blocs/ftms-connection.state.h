#pragma once

#include "blocs/ftms-connection.interface.h"
#include "blocs/ftms-device.service.h"
#include "blocs/machine-connection.interface.h"

#include <memory>

namespace movara {

/// The picker's scan for fitness machines: it runs until the platform or a page stops it, and each result
/// list replaces the last.
class FtmsBluetoothState final : public IFtmsBluetoothState {
    Q_OBJECT
public:
    FtmsBluetoothState(IBluetoothCentral &central, FtmsSingleShot singleShot, QObject *parent = nullptr);
    ~FtmsBluetoothState() override;

    bool isScanning() const override { return m_isScanning; }
    std::vector<FtmsScanResult> scanResults() const override { return m_scanResults; }
    std::optional<std::string> errorMessage() const override { return m_errorMessage; }
    std::optional<FtmsScanResult> selectedDevice() const override { return m_selectedDevice; }
    void startScanning() override;
    void stopScanning() override;
    void selectDevice(const std::optional<FtmsScanResult> &device);
    /// Stops the scan without waiting.
    void dispose();

private:
    void takeResults();
    void cancelSubscriptions();

    IBluetoothCentral &m_central;
    FtmsSingleShot m_singleShot;
    bool m_isScanning = false;
    std::vector<FtmsScanResult> m_scanResults;
    std::optional<FtmsScanResult> m_selectedDevice;
    std::optional<std::string> m_errorMessage;
    QMetaObject::Connection m_resultsSubscription;
    QMetaObject::Connection m_scanningSubscription;
    // A stop while the adapter is still being readied must keep that start from scanning afterwards.
    int m_scanGeneration = 0;
};

/// The process-wide holder of the connected fitness machine and of the picker's scan: at most one machine
/// service, replaced on every connection; its changes and samples are relayed to this holder's listeners.
/// It outlives sign-in changes, so a machine stays connected across pages and accounts.
class FtmsConnectionState final : public IFtmsConnectionState {
    Q_OBJECT
public:
    FtmsConnectionState(IBluetoothCentral &central, FtmsSingleShot singleShot, FtmsDeviceService::Now now,
                        QObject *parent = nullptr);
    ~FtmsConnectionState() override;

    IFtmsBluetoothState &bluetoothState() override { return m_bluetooth; }
    FtmsBluetoothState &scan() { return m_bluetooth; }
    bool isConnected() const override { return m_service && m_service->device(); }
    std::optional<std::string> deviceName() const override;
    std::optional<std::string> machineType() const override;
    std::optional<FtmsDeviceCapabilities> capabilities() const override;
    std::optional<FtmsWorkoutDataPoint> lastDataPoint() const override
    {
        return m_service ? m_service->lastDataPoint() : std::nullopt;
    }
    QFuture<void> connectDevice(const FtmsScanResult &device) override;
    QFuture<void> disconnect() override;
    IMachineConnection &machine() override { return m_machine; }
    /// The connected or connecting machine.
    FtmsDeviceService *service() const { return m_service.get(); }

private:
    /// The samples of whichever service is held, so that a follower subscribes once.
    class Relay final : public IMachineConnection {
    public:
        explicit Relay(const FtmsConnectionState &holder) : m_holder(holder) {}
        std::optional<std::string> deviceType() const override { return m_holder.machineType(); }

    private:
        const FtmsConnectionState &m_holder;
    };

    /// Stops relaying the held service, asks it to disconnect and drops it.
    QFuture<void> letGo(const char *failureText);

    IBluetoothCentral &m_central;
    FtmsSingleShot m_singleShot;
    FtmsDeviceService::Now m_now;
    FtmsBluetoothState m_bluetooth;
    Relay m_machine{*this};
    std::unique_ptr<FtmsDeviceService> m_service;
};

} // namespace movara
