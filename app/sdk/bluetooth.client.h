#pragma once

#include "sdk/service-channel.h"

#include <QFuture>
#include <QObject>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace movara {

class ListenerRegistration;

/// The Bluetooth adapter's state, as the platform reports it.
enum class BluetoothAdapterState { unknown, unavailable, unauthorized, turningOn, on, turningOff, off };

/// A peripheral a scan found: the platform's identifier for it and the name it advertises (possibly empty).
struct BleDevice {
    std::string remoteId;
    std::string platformName;
    bool operator==(const BleDevice &) const = default;
};

/// A discovered GATT service and the identifiers of its characteristics, in the peripheral's order.
struct BleService {
    std::string uuid;
    std::vector<std::string> characteristics;
};

/// The App's Bluetooth Low Energy central: the adapter, a filtered scan, and the GATT operations on one
/// connected peripheral. Every callback arrives on the interface thread; a failed operation fails its
/// future with the platform's error.
class IBluetoothCentral : public QObject {
    Q_OBJECT
public:
    using Bytes = std::vector<uint8_t>;
    using QObject::QObject;

    virtual QFuture<bool> isSupported() = 0;
    virtual QFuture<BluetoothAdapterState> adapterState() = 0;
    virtual QFuture<void> turnOn() = 0;
    /// Scans for peripherals that advertise the service, until stopScan.
    virtual QFuture<void> startScan(const std::string &serviceUuid) = 0;
    virtual QFuture<void> stopScan() = 0;
    /// The latest list of the running or last scan, and whether it runs.
    virtual std::vector<BleDevice> scanResults() const = 0;
    virtual bool isScanning() const = 0;

    virtual QFuture<void> connectDevice(const std::string &remoteId) = 0;
    virtual QFuture<std::vector<BleService>> discoverServices(const std::string &remoteId) = 0;
    virtual QFuture<Bytes> read(const std::string &remoteId, const std::string &service,
                                const std::string &characteristic) = 0;
    virtual QFuture<void> setNotify(const std::string &remoteId, const std::string &service,
                                    const std::string &characteristic, bool enable) = 0;
    /// Written with response.
    virtual QFuture<void> write(const std::string &remoteId, const std::string &service,
                                const std::string &characteristic, const Bytes &value) = 0;
    virtual QFuture<void> disconnectDevice(const std::string &remoteId) = 0;

signals:
    void adapterStateChanged(movara::BluetoothAdapterState state);
    void scanResultsChanged();
    void scanningChanged(bool scanning);
    void connectionChanged(const std::string &remoteId, bool connected);
    void valueNotified(const std::string &remoteId, const std::string &characteristic,
                       const movara::IBluetoothCentral::Bytes &value);
};

/// The client of the host's Bluetooth service. Without that service (a host that offers none) Bluetooth
/// counts as unsupported.
class BluetoothClient final : public IBluetoothCentral {
    Q_OBJECT
public:
    static constexpr const char *kChannel = "movara/bluetooth";
    static constexpr const char *kEventsChannel = "movara/bluetooth/events";

    explicit BluetoothClient(embedding::BinaryMessenger &messenger, QObject *parent = nullptr);
    ~BluetoothClient() override;

    QFuture<bool> isSupported() override;
    QFuture<BluetoothAdapterState> adapterState() override;
    QFuture<void> turnOn() override;
    QFuture<void> startScan(const std::string &serviceUuid) override;
    QFuture<void> stopScan() override;
    std::vector<BleDevice> scanResults() const override { return m_scanResults; }
    bool isScanning() const override { return m_scanning; }
    QFuture<void> connectDevice(const std::string &remoteId) override;
    QFuture<std::vector<BleService>> discoverServices(const std::string &remoteId) override;
    QFuture<Bytes> read(const std::string &remoteId, const std::string &service,
                        const std::string &characteristic) override;
    QFuture<void> setNotify(const std::string &remoteId, const std::string &service,
                            const std::string &characteristic, bool enable) override;
    QFuture<void> write(const std::string &remoteId, const std::string &service, const std::string &characteristic,
                        const Bytes &value) override;
    QFuture<void> disconnectDevice(const std::string &remoteId) override;

    static BluetoothAdapterState adapterStateFrom(const std::string &wire);

private:
    void listen();
    void onEvent(const Json &event);

    ServiceChannel m_channel;
    std::unique_ptr<ListenerRegistration> m_events;
    std::vector<BleDevice> m_scanResults;
    bool m_scanning = false;
};

} // namespace movara
