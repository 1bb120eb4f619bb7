#pragma once

#include "host/services/bluetooth/simulated-fitness-machine.h"
#include "sdk/bluetooth.client.h"
#include "support/fake-ble-central.h"

#include <QFuture>
#include <QMetaObject>

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace movara::test {

/// The host's simulated fitness machine as the App's central sees it, without the channel and on the test's
/// clock: its own timer never fires (the test calls sendSample()), its events arrive queued as a radio's
/// would, and every Control Point write is kept as the bytes written.
class SimulatedMachineCentral final : public IBluetoothCentral {
public:
    explicit SimulatedMachineCentral(host::SimulatedFitnessMachine::Kind kind = host::SimulatedFitnessMachine::Kind::bike)
        : machine(kind, kNeverMs)
    {
        machine.setEventListener([this](const backend::Json &event) {
            QMetaObject::invokeMethod(this, [this, event] { deliver(event); }, Qt::QueuedConnection);
        });
    }

    static constexpr const char *kRemoteId = host::SimulatedFitnessMachine::kRemoteId;
    host::SimulatedFitnessMachine machine;
    /// "04 4C 00", ... in the order written.
    std::vector<std::string> writes;

    BleDevice device() const { return BleDevice{kRemoteId, machine.name()}; }

    QFuture<bool> isSupported() override { return QtFuture::makeReadyFuture(true); }
    QFuture<BluetoothAdapterState> adapterState() override
    {
        return QtFuture::makeReadyFuture(BluetoothAdapterState::on);
    }
    QFuture<void> turnOn() override { return QtFuture::makeReadyFuture(); }
    QFuture<void> startScan(const std::string &serviceUuid) override
    {
        return attempt([&] { machine.startScan(serviceUuid); });
    }
    QFuture<void> stopScan() override
    {
        return attempt([&] { machine.stopScan(); });
    }
    std::vector<BleDevice> scanResults() const override { return {}; }
    bool isScanning() const override { return false; }
    QFuture<void> connectDevice(const std::string &remoteId) override
    {
        return attempt([&] { machine.connect(remoteId); });
    }
    QFuture<std::vector<BleService>> discoverServices(const std::string &remoteId) override
    {
        try {
            std::vector<BleService> services;
            for (const backend::Json &service : machine.discoverServices(remoteId))
                services.push_back({service["uuid"].get<std::string>(),
                                    service["characteristics"].get<std::vector<std::string>>()});
            return QtFuture::makeReadyFuture(services);
        } catch (...) {
            return QtFuture::makeExceptionalFuture<std::vector<BleService>>(std::current_exception());
        }
    }
    QFuture<Bytes> read(const std::string &remoteId, const std::string &, const std::string &characteristic) override
    {
        try {
            return QtFuture::makeReadyFuture(machine.read(remoteId, characteristic));
        } catch (...) {
            return QtFuture::makeExceptionalFuture<Bytes>(std::current_exception());
        }
    }
    QFuture<void> setNotify(const std::string &remoteId, const std::string &, const std::string &characteristic,
                            bool enable) override
    {
        return attempt([&] { machine.setNotify(remoteId, characteristic, enable); });
    }
    QFuture<void> write(const std::string &remoteId, const std::string &, const std::string &characteristic,
                        const Bytes &value) override
    {
        writes.push_back(FakeBleCentral::hex(value));
        return attempt([&] { machine.write(remoteId, characteristic, value); });
    }
    QFuture<void> disconnectDevice(const std::string &remoteId) override
    {
        return attempt([&] { machine.disconnect(remoteId); });
    }

private:
    // The machine's own sample timer, set so far out that it never fires in a test.
    static constexpr int kNeverMs = 24 * 60 * 60 * 1000;

    static QFuture<void> attempt(const std::function<void()> &call)
    {
        try {
            call();
            return QtFuture::makeReadyFuture();
        } catch (...) {
            return QtFuture::makeExceptionalFuture<void>(std::current_exception());
        }
    }

    void deliver(const backend::Json &event)
    {
        const std::string kind = event.value("event", "");
        if (kind == "value") {
            Bytes bytes;
            for (const backend::Json &b : event["value"])
                bytes.push_back(uint8_t(b.get<int>()));
            emit valueNotified(event["remoteId"].get<std::string>(), event["characteristic"].get<std::string>(), bytes);
        } else if (kind == "connection") {
            emit connectionChanged(event["remoteId"].get<std::string>(), event["state"] == "connected");
        }
    }
};

} // namespace movara::test
