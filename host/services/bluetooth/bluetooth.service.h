#pragma once

#include "embedding/event-channel.h"
#include "embedding/plugin-registry.h"
#include "host/services/bluetooth/ble-central-source.h"
#include "host/services/service-kit/method-table.h"
#include "host/services/service-kit/service-worker.h"

#include <memory>
#include <set>
#include <string>

namespace movara::host {

/// The App's Bluetooth Low Energy central, over the source the developer setting picks.
///
/// Method channel "movara/bluetooth": "isSupported", "adapterState", "turnOn", "startScan" {service},
/// "stopScan", "connect" {remoteId}, "discoverServices" {remoteId}, "read" / "setNotify" {enable} /
/// "write" {value: [byte]} on {remoteId, service, characteristic}, "disconnect" {remoteId}.
/// Event channel "movara/bluetooth/events": what the source reports, as maps with an "event" key.
class BluetoothService {
public:
    static constexpr const char *kChannel = "movara/bluetooth";
    static constexpr const char *kEventsChannel = "movara/bluetooth/events";
    /// "system" (the default), "simulated-bike", "simulated-treadmill" or "simulated-rower".
    static constexpr const char *kSourceSettingKey = "developer/fitnessMachine";
    /// The path of a distance trace that a simulated distance sensor replays; empty for none.
    static constexpr const char *kSensorTraceSettingKey = "developer/distanceSensorTrace";

    static std::shared_ptr<BluetoothService> create(embedding::BinaryMessenger &messenger,
                                                    std::unique_ptr<BleCentralSource> source);
    static void registerWith(embedding::PluginRegistrar &registrar);
    /// The source the settings name: a simulated machine, else the distance sensor replaying the trace at
    /// sensorTrace, else the system's (also for an unknown machine or an unreadable trace).
    static std::unique_ptr<BleCentralSource> sourceFor(const std::string &setting, const std::string &sensorTrace = {});

    /// Interface thread: puts another source in place while the App runs. The links the App made on the old
    /// one are dropped first, so that it hears each of them end; later calls reach the new source.
    void useSource(std::unique_ptr<BleCentralSource> source);
    /// The service registered for the App (the developer menu switches its source); none before that.
    static std::shared_ptr<BluetoothService> registered();

private:
    explicit BluetoothService(std::unique_ptr<BleCentralSource> source) : m_source(std::move(source)) {}
    void isSupported(const ServiceArgs &args, const ServiceReply &reply);
    void adapterState(const ServiceArgs &args, const ServiceReply &reply);
    void turnOn(const ServiceArgs &args, const ServiceReply &reply);
    void startScan(const ServiceArgs &args, const ServiceReply &reply);
    void stopScan(const ServiceArgs &args, const ServiceReply &reply);
    void connect(const ServiceArgs &args, const ServiceReply &reply);
    void discoverServices(const ServiceArgs &args, const ServiceReply &reply);
    void read(const ServiceArgs &args, const ServiceReply &reply);
    void setNotify(const ServiceArgs &args, const ServiceReply &reply);
    void write(const ServiceArgs &args, const ServiceReply &reply);
    void disconnect(const ServiceArgs &args, const ServiceReply &reply);
    void send(const backend::Json &event) const;
    void listenTo(BleCentralSource &source);
    static const MethodTable<BluetoothService> kMethods;

    std::unique_ptr<BleCentralSource> m_source;
    /// The peripherals the App asked to connect and has not let go, on the current source.
    std::set<std::string> m_linked;
    std::weak_ptr<BluetoothService> m_self;
    std::shared_ptr<embedding::EventSink> m_events;
    OwnServiceWorker m_worker;
};

} // namespace movara::host
