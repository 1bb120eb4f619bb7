#include "sdk/bluetooth.client.h"

#include "sdk/stream-listener.h"

#include <array>
#include <utility>

namespace movara {

namespace {

Json bleBytesToJson(const IBluetoothCentral::Bytes &bytes)
{
    Json list = Json::array();
    for (uint8_t b : bytes)
        list.push_back(int(b));
    return list;
}

IBluetoothCentral::Bytes bleBytesFromJson(const Json &value)
{
    IBluetoothCentral::Bytes bytes;
    if (!value.is_array())
        return bytes;
    for (const Json &b : value)
        if (b.is_number_integer())
            bytes.push_back(uint8_t(b.get<int64_t>() & 0xff));
    return bytes;
}

std::string bleTextOf(const Json &event, const char *key)
{
    const auto found = event.find(key);
    return found != event.end() && found->is_string() ? found->get<std::string>() : std::string();
}

Json bleCharacteristicArgs(const std::string &remoteId, const std::string &service, const std::string &characteristic)
{
    return Json{{"remoteId", remoteId}, {"service", service}, {"characteristic", characteristic}};
}

} // namespace

BluetoothClient::BluetoothClient(embedding::BinaryMessenger &messenger, QObject *parent)
    : IBluetoothCentral(parent), m_channel(messenger, kChannel)
{
}

BluetoothClient::~BluetoothClient()
{
    if (m_events)
        m_events->cancel();
}

void BluetoothClient::listen()
{
    if (m_events)
        return;
    // Events are heard only once the App asks for Bluetooth, so an App that never scans opens nothing.
    m_events = listenToStream(
        m_channel.messenger(), kEventsChannel, [this](const Json &event) { onEvent(event); }, {});
}

BluetoothAdapterState BluetoothClient::adapterStateFrom(const std::string &wire)
{
    static const std::array<std::pair<const char *, BluetoothAdapterState>, 6> kStates{{
        {"unavailable", BluetoothAdapterState::unavailable},
        {"unauthorized", BluetoothAdapterState::unauthorized},
        {"turningOn", BluetoothAdapterState::turningOn},
        {"on", BluetoothAdapterState::on},
        {"turningOff", BluetoothAdapterState::turningOff},
        {"off", BluetoothAdapterState::off},
    }};
    for (const auto &[name, state] : kStates)
        if (wire == name)
            return state;
    return BluetoothAdapterState::unknown;
}

void BluetoothClient::onEvent(const Json &event)
{
    if (!event.is_object())
        return;
    const std::string kind = bleTextOf(event, "event");
    if (kind == "scanResults") {
        std::vector<BleDevice> devices;
        if (const auto list = event.find("devices"); list != event.end() && list->is_array())
            for (const Json &device : *list)
                if (device.is_object())
                    devices.push_back({bleTextOf(device, "remoteId"), bleTextOf(device, "platformName")});
        m_scanResults = std::move(devices);
        emit scanResultsChanged();
    } else if (kind == "scanning") {
        const bool scanning = event.value("value", false);
        if (scanning != m_scanning) {
            m_scanning = scanning;
            emit scanningChanged(scanning);
        }
    } else if (kind == "adapterState") {
        emit adapterStateChanged(adapterStateFrom(bleTextOf(event, "state")));
    } else if (kind == "connection") {
        emit connectionChanged(bleTextOf(event, "remoteId"), bleTextOf(event, "state") == "connected");
    } else if (kind == "value") {
        emit valueNotified(bleTextOf(event, "remoteId"), bleTextOf(event, "characteristic"),
                           bleBytesFromJson(event.value("value", Json::array())));
    }
}

QFuture<bool> BluetoothClient::isSupported()
{
    listen();
    return m_channel.call("isSupported")
        .then([](const Json &reply) { return reply.is_boolean() && reply.get<bool>(); })
        .onFailed([] { return false; });
}

QFuture<BluetoothAdapterState> BluetoothClient::adapterState()
{
    return m_channel.call("adapterState").then([](const Json &reply) {
        return adapterStateFrom(reply.is_string() ? reply.get<std::string>() : std::string());
    });
}

QFuture<void> BluetoothClient::turnOn()
{
    return m_channel.send("turnOn");
}

QFuture<void> BluetoothClient::startScan(const std::string &serviceUuid)
{
    listen();
    m_scanResults.clear();
    return m_channel.send("startScan", Json{{"service", serviceUuid}});
}

QFuture<void> BluetoothClient::stopScan()
{
    return m_channel.send("stopScan");
}

QFuture<void> BluetoothClient::connectDevice(const std::string &remoteId)
{
    listen();
    return m_channel.send("connect", Json{{"remoteId", remoteId}});
}

QFuture<std::vector<BleService>> BluetoothClient::discoverServices(const std::string &remoteId)
{
    return m_channel.call("discoverServices", Json{{"remoteId", remoteId}}).then([](const Json &reply) {
        std::vector<BleService> services;
        if (!reply.is_array())
            return services;
        for (const Json &service : reply) {
            if (!service.is_object())
                continue;
            BleService read{bleTextOf(service, "uuid"), {}};
            if (const auto list = service.find("characteristics"); list != service.end() && list->is_array())
                for (const Json &c : *list)
                    if (c.is_string())
                        read.characteristics.push_back(c.get<std::string>());
            services.push_back(std::move(read));
        }
        return services;
    });
}

QFuture<IBluetoothCentral::Bytes> BluetoothClient::read(const std::string &remoteId, const std::string &service,
                                                        const std::string &characteristic)
{
    return m_channel.call("read", bleCharacteristicArgs(remoteId, service, characteristic)).then([](const Json &reply) {
        return bleBytesFromJson(reply);
    });
}

QFuture<void> BluetoothClient::setNotify(const std::string &remoteId, const std::string &service,
                                         const std::string &characteristic, bool enable)
{
    Json args = bleCharacteristicArgs(remoteId, service, characteristic);
    args["enable"] = enable;
    return m_channel.send("setNotify", args);
}

QFuture<void> BluetoothClient::write(const std::string &remoteId, const std::string &service,
                                     const std::string &characteristic, const Bytes &value)
{
    Json args = bleCharacteristicArgs(remoteId, service, characteristic);
    args["value"] = bleBytesToJson(value);
    return m_channel.send("write", args);
}

QFuture<void> BluetoothClient::disconnectDevice(const std::string &remoteId)
{
    return m_channel.send("disconnect", Json{{"remoteId", remoteId}});
}

} // namespace movara
