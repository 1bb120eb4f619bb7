#pragma once

#include "sdk/bluetooth.client.h"

#include <QFuture>
#include <QPromise>

#include <memory>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace movara::test {

/// A Bluetooth central whose peripheral is scripted byte by byte: it records every call (writes with their
/// bytes), answers with what the test set, and lets the test push scan lists, values and disconnections.
class FakeBleCentral final : public IBluetoothCentral {
public:
    bool supported = true;
    BluetoothAdapterState state = BluetoothAdapterState::on;
    std::optional<std::string> adapterStateFailure;
    std::optional<std::string> turnOnFailure;
    std::optional<std::string> connectFailure;
    std::optional<std::string> disconnectFailure;
    /// Connections wait for releaseConnection().
    bool holdConnections = false;
    std::vector<BleService> services;
    /// Characteristic value reads by characteristic; a missing one fails the read.
    std::map<std::string, Bytes> readable;
    std::optional<std::string> notifyFailure;
    std::optional<std::string> writeFailure;

    /// "startScan", "stopScan", "connect ID", "disconnect ID", "notify UUID", "write 04 46 00", ...
    std::vector<std::string> calls;
    std::vector<BleDevice> results;
    bool scanning = false;

    static std::string hex(const Bytes &bytes)
    {
        static const char *digits = "0123456789ABCDEF";
        std::string text;
        for (uint8_t b : bytes) {
            if (!text.empty())
                text += ' ';
            text += digits[b >> 4];
            text += digits[b & 0xf];
        }
        return text;
    }

    /// A machine with the fitness machine service and the characteristics given.
    void offer(std::vector<std::string> characteristics, const std::string &serviceUuid =
                                                             "00001826-0000-1000-8000-00805f9b34fb")
    {
        services = {BleService{serviceUuid, std::move(characteristics)}};
    }

    void find(std::vector<BleDevice> devices)
    {
        results = std::move(devices);
        emit scanResultsChanged();
    }
    void notifyValue(const std::string &remoteId, const std::string &characteristic, const Bytes &value)
    {
        emit valueNotified(remoteId, characteristic, value);
    }
    void drop(const std::string &remoteId) { emit connectionChanged(remoteId, false); }
    void stopByItself()
    {
        scanning = false;
        emit scanningChanged(false);
    }

    QFuture<bool> isSupported() override { return QtFuture::makeReadyFuture(supported); }
    QFuture<BluetoothAdapterState> adapterState() override
    {
        if (adapterStateFailure)
            return failed<BluetoothAdapterState>(*adapterStateFailure);
        return QtFuture::makeReadyFuture(state);
    }
    QFuture<void> turnOn() override
    {
        calls.push_back("turnOn");
        return turnOnFailure ? failed<void>(*turnOnFailure) : QtFuture::makeReadyFuture();
    }
    QFuture<void> startScan(const std::string &serviceUuid) override
    {
        calls.push_back("startScan " + serviceUuid);
        scanning = true;
        results.clear();
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> stopScan() override
    {
        calls.push_back("stopScan");
        scanning = false;
        return QtFuture::makeReadyFuture();
    }
    std::vector<BleDevice> scanResults() const override { return results; }
    bool isScanning() const override { return scanning; }
    QFuture<void> connectDevice(const std::string &remoteId) override
    {
        calls.push_back("connect " + remoteId);
        if (holdConnections) {
            m_held = std::make_shared<QPromise<void>>();
            m_held->start();
            return m_held->future();
        }
        return connectFailure ? failed<void>(*connectFailure) : QtFuture::makeReadyFuture();
    }
    QFuture<std::vector<BleService>> discoverServices(const std::string &) override
    {
        return QtFuture::makeReadyFuture(services);
    }
    QFuture<Bytes> read(const std::string &, const std::string &, const std::string &characteristic) override
    {
        calls.push_back("read " + characteristic);
        const auto found = readable.find(characteristic);
        return found == readable.end() ? failed<Bytes>("read refused") : QtFuture::makeReadyFuture(found->second);
    }
    QFuture<void> setNotify(const std::string &, const std::string &, const std::string &characteristic,
                            bool) override
    {
        calls.push_back("notify " + characteristic);
        return notifyFailure ? failed<void>(*notifyFailure) : QtFuture::makeReadyFuture();
    }
    QFuture<void> write(const std::string &, const std::string &, const std::string &, const Bytes &value) override
    {
        calls.push_back("write " + hex(value));
        return writeFailure ? failed<void>(*writeFailure) : QtFuture::makeReadyFuture();
    }
    QFuture<void> disconnectDevice(const std::string &remoteId) override
    {
        calls.push_back("disconnect " + remoteId);
        return disconnectFailure ? failed<void>(*disconnectFailure) : QtFuture::makeReadyFuture();
    }

    /// The calls that start with the prefix.
    std::vector<std::string> callsOf(const std::string &prefix) const
    {
        std::vector<std::string> out;
        for (const std::string &call : calls)
            if (call.rfind(prefix, 0) == 0)
                out.push_back(call);
        return out;
    }

    void releaseConnection()
    {
        if (m_held)
            m_held->finish();
        m_held.reset();
    }

private:
    std::shared_ptr<QPromise<void>> m_held;

    template <typename T> static QFuture<T> failed(const std::string &message)
    {
        return QtFuture::makeExceptionalFuture<T>(std::make_exception_ptr(std::runtime_error(message)));
    }
};

} // namespace movara::test
