#include "host/services/bluetooth/bluetooth.service.h"

#include "backend/backend-error.h"
#include "embedding/encodable-json.h"
#include "host/services/bluetooth/simulated-distance-sensor.h"
#include "host/services/bluetooth/simulated-fitness-machine.h"
#include "host/services/service-kit/event-sink-slot.h"
#include "host/services/service-kit/shared-plugin.h"
#include "logging/logging.h"

#include <QSettings>

#include <utility>

namespace movara::host {

namespace {

BleCentralSource::Bytes bleBytesOf(const backend::Json &list)
{
    if (!list.is_array())
        throw backend::BackendError(backend::errorCodes::invalidArgument, "value must be a list of bytes");
    BleCentralSource::Bytes bytes;
    for (const auto &b : list) {
        if (!b.is_number_integer() || b.get<int64_t>() < 0 || b.get<int64_t>() > 255)
            throw backend::BackendError(backend::errorCodes::invalidArgument, "value must be a list of bytes");
        bytes.push_back(uint8_t(b.get<int64_t>()));
    }
    return bytes;
}

backend::Json bleListOf(const BleCentralSource::Bytes &bytes)
{
    backend::Json list = backend::Json::array();
    for (uint8_t b : bytes)
        list.push_back(int(b));
    return list;
}

} // namespace

const MethodTable<BluetoothService> BluetoothService::kMethods = {
    {"isSupported", &BluetoothService::isSupported},
    {"adapterState", &BluetoothService::adapterState},
    {"turnOn", &BluetoothService::turnOn},
    {"startScan", &BluetoothService::startScan},
    {"stopScan", &BluetoothService::stopScan},
    {"connect", &BluetoothService::connect},
    {"discoverServices", &BluetoothService::discoverServices},
    {"read", &BluetoothService::read},
    {"setNotify", &BluetoothService::setNotify},
    {"write", &BluetoothService::write},
    {"disconnect", &BluetoothService::disconnect},
};

std::shared_ptr<BluetoothService> BluetoothService::create(embedding::BinaryMessenger &messenger,
                                                           std::unique_ptr<BleCentralSource> source)
{
    std::shared_ptr<BluetoothService> service(new BluetoothService(std::move(source)));
    service->m_self = service;
    service->listenTo(*service->m_source);
    installMethodTable(messenger, kChannel, service, service->m_worker, kMethods);
    holdEventSink(messenger, kEventsChannel, service, &BluetoothService::m_events);
    return service;
}

void BluetoothService::listenTo(BleCentralSource &source)
{
    source.setEventListener([weak = m_self](const backend::Json &event) {
        if (auto self = weak.lock())
            self->send(event);
    });
}

void BluetoothService::useSource(std::unique_ptr<BleCentralSource> source)
{
    m_source->stopScan();
    for (const std::string &remoteId : std::exchange(m_linked, {}))
        m_source->disconnect(remoteId);
    m_source->setEventListener({});
    m_source = std::move(source);
    listenTo(*m_source);
    send(backend::Json{{"event", "adapterState"}, {"state", m_source->adapterState()}});
}

namespace {

std::weak_ptr<BluetoothService> &registeredService()
{
    static std::weak_ptr<BluetoothService> service;
    return service;
}

} // namespace

std::shared_ptr<BluetoothService> BluetoothService::registered()
{
    return registeredService().lock();
}

std::unique_ptr<BleCentralSource> BluetoothService::sourceFor(const std::string &setting, const std::string &sensorTrace)
{
    if (const auto kind = SimulatedFitnessMachine::kindFromSetting(setting))
        return std::make_unique<SimulatedFitnessMachine>(*kind);
    if (!sensorTrace.empty()) {
        try {
            return std::make_unique<SimulatedDistanceSensor>(DistanceTrace::fromFile(sensorTrace));
        } catch (const std::exception &error) {
            Logger::named("BluetoothService").warning(std::string("No simulated distance sensor: ") + error.what());
        }
    }
    // This build has no Bluetooth stack of its own: the system's central reports none.
    return std::make_unique<NoBluetoothSource>();
}

void BluetoothService::registerWith(embedding::PluginRegistrar &registrar)
{
    const QSettings settings;
    const std::string setting = settings.value(QLatin1String(kSourceSettingKey), "system").toString().toStdString();
    const std::string trace = settings.value(QLatin1String(kSensorTraceSettingKey)).toString().toStdString();
    auto service = create(registrar.messenger(), sourceFor(setting, trace));
    registeredService() = service;
    registrar.addPlugin(std::make_unique<SharedPlugin>(std::move(service)));
}

void BluetoothService::send(const backend::Json &event) const
{
    if (m_events)
        m_events->success(embedding::jsonToEncodable(event));
}

void BluetoothService::isSupported(const ServiceArgs &, const ServiceReply &reply)
{
    reply.success(m_source->isSupported());
}

void BluetoothService::adapterState(const ServiceArgs &, const ServiceReply &reply)
{
    reply.success(m_source->adapterState());
}

void BluetoothService::turnOn(const ServiceArgs &, const ServiceReply &reply)
{
    m_source->turnOn();
    reply.success();
}

void BluetoothService::startScan(const ServiceArgs &args, const ServiceReply &reply)
{
    m_source->startScan(args.optionalText("service").value_or(""));
    reply.success();
}

void BluetoothService::stopScan(const ServiceArgs &, const ServiceReply &reply)
{
    m_source->stopScan();
    reply.success();
}

void BluetoothService::connect(const ServiceArgs &args, const ServiceReply &reply)
{
    m_source->connect(args.text("remoteId"));
    m_linked.insert(args.text("remoteId"));
    reply.success();
}

void BluetoothService::discoverServices(const ServiceArgs &args, const ServiceReply &reply)
{
    reply.success(embedding::jsonToEncodable(m_source->discoverServices(args.text("remoteId"))));
}

void BluetoothService::read(const ServiceArgs &args, const ServiceReply &reply)
{
    reply.success(embedding::jsonToEncodable(bleListOf(m_source->read(args.text("remoteId"), args.text("characteristic")))));
}

void BluetoothService::setNotify(const ServiceArgs &args, const ServiceReply &reply)
{
    m_source->setNotify(args.text("remoteId"), args.text("characteristic"), args.flag("enable", true));
    reply.success();
}

void BluetoothService::write(const ServiceArgs &args, const ServiceReply &reply)
{
    m_source->write(args.text("remoteId"), args.text("characteristic"), bleBytesOf(args.value("value")));
    reply.success();
}

void BluetoothService::disconnect(const ServiceArgs &args, const ServiceReply &reply)
{
    m_source->disconnect(args.text("remoteId"));
    m_linked.erase(args.text("remoteId"));
    reply.success();
}

} // namespace movara::host
