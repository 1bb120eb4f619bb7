#pragma once

#include "host/services/bluetooth/ble-central-source.h"
#include "sdk/bluetooth.client.h"
#include "support/fake-ble-central.h"

#include <QFuture>
#include <QMetaObject>

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace movara::test {

/// A peripheral simulated in the host as the App's central sees it, without the channel: its events arrive
/// queued as a radio's would, and every write is kept as the bytes written. The owner attaches the source
/// once it is built.
class SimulatedSourceCentral : public IBluetoothCentral {
public:
    /// "04 4C 00", ... in the order written.
    std::vector<std::string> writes;

    QFuture<bool> isSupported() override { return QtFuture::makeReadyFuture(true); }
    QFuture<BluetoothAdapterState> adapterState() override
    {
        return QtFuture::makeReadyFuture(BluetoothAdapterState::on);
    }
    QFuture<void> turnOn() override { return QtFuture::makeReadyFuture(); }
    QFuture<void> startScan(const std::string &serviceUuid) override
    {
        return attempt([&] { m_source->startScan(serviceUuid); });
    }
    QFuture<void> stopScan() override
    {
        return attempt([&] { m_source->stopScan(); });
    }
    std::vector<BleDevice> scanResults() const override { return m_results; }
    bool isScanning() const override { return false; }
    QFuture<void> connectDevice(const std::string &remoteId) override
    {
        return attempt([&] { m_source->connect(remoteId); });
    }
    QFuture<std::vector<BleService>> discoverServices(const std::string &remoteId) override
    {
        try {
            std::vector<BleService> services;
            for (const backend::Json &service : m_source->discoverServices(remoteId))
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
            return QtFuture::makeReadyFuture(m_source->read(remoteId, characteristic));
        } catch (...) {
            return QtFuture::makeExceptionalFuture<Bytes>(std::current_exception());
        }
    }
    QFuture<void> setNotify(const std::string &remoteId, const std::string &, const std::string &characteristic,
                            bool enable) override
    {
        return attempt([&] { m_source->setNotify(remoteId, characteristic, enable); });
    }
    QFuture<void> write(const std::string &remoteId, const std::string &, const std::string &characteristic,
                        const Bytes &value) override
    {
        writes.push_back(FakeBleCentral::hex(value));
        return attempt([&] { m_source->write(remoteId, characteristic, value); });
    }
    QFuture<void> disconnectDevice(const std::string &remoteId) override
    {
        return attempt([&] { m_source->disconnect(remoteId); });
    }

protected:
    void attach(host::BleCentralSource &source)
    {
        m_source = &source;
        source.setEventListener([this](const backend::Json &event) {
            QMetaObject::invokeMethod(this, [this, event] { deliver(event); }, Qt::QueuedConnection);
        });
    }

private:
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
        } else if (kind == "scanResults") {
            m_results.clear();
            for (const backend::Json &device : event["devices"])
                m_results.push_back({device["remoteId"].get<std::string>(), device["platformName"].get<std::string>()});
            emit scanResultsChanged();
        }
    }

    host::BleCentralSource *m_source = nullptr;
    std::vector<BleDevice> m_results;
};

} // namespace movara::test
