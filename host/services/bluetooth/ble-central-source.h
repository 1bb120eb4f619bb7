#pragma once

#include "backend/json.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace movara::host {

/// Where the Bluetooth service's central comes from: the system's adapter, or a machine simulated in the
/// host. Operations answer at once or throw backend::BackendError; what the peripheral does later arrives
/// as events ("scanResults", "scanning", "adapterState", "connection", "value"), in the wire form the App
/// reads.
class BleCentralSource {
public:
    using Json = backend::Json;
    using Bytes = std::vector<uint8_t>;
    using EventListener = std::function<void(const Json &event)>;

    virtual ~BleCentralSource() = default;

    void setEventListener(EventListener listener) { m_listener = std::move(listener); }

    virtual bool isSupported() const = 0;
    virtual std::string adapterState() const = 0;
    virtual void turnOn() = 0;
    virtual void startScan(const std::string &serviceUuid) = 0;
    virtual void stopScan() = 0;
    virtual void connect(const std::string &remoteId) = 0;
    /// [{"uuid", "characteristics": [uuid]}]
    virtual Json discoverServices(const std::string &remoteId) = 0;
    virtual Bytes read(const std::string &remoteId, const std::string &characteristic) = 0;
    virtual void setNotify(const std::string &remoteId, const std::string &characteristic, bool enable) = 0;
    virtual void write(const std::string &remoteId, const std::string &characteristic, const Bytes &value) = 0;
    virtual void disconnect(const std::string &remoteId) = 0;

protected:
    void emitEvent(const Json &event) const
    {
        if (m_listener)
            m_listener(event);
    }
    /// A notification of the characteristic's value, in the "value" event's wire form.
    void emitValue(const std::string &remoteId, const std::string &characteristic, const Bytes &value) const
    {
        Json bytes = Json::array();
        for (uint8_t b : value)
            bytes.push_back(int(b));
        emitEvent(Json{{"event", "value"}, {"remoteId", remoteId}, {"characteristic", characteristic}, {"value", bytes}});
    }

private:
    EventListener m_listener;
};

/// The system's central on a build without a Bluetooth stack, or on a machine without an adapter: nothing
/// is supported, so the App's scans end with its "not supported" text.
class NoBluetoothSource final : public BleCentralSource {
public:
    bool isSupported() const override { return false; }
    std::string adapterState() const override { return "unavailable"; }
    void turnOn() override { unsupported(); }
    void startScan(const std::string &) override { unsupported(); }
    void stopScan() override {}
    void connect(const std::string &) override { unsupported(); }
    Json discoverServices(const std::string &) override { unsupported(); }
    Bytes read(const std::string &, const std::string &) override { unsupported(); }
    void setNotify(const std::string &, const std::string &, bool) override { unsupported(); }
    void write(const std::string &, const std::string &, const Bytes &) override { unsupported(); }
    void disconnect(const std::string &) override {}

private:
    [[noreturn]] static void unsupported();
};

} // namespace movara::host
