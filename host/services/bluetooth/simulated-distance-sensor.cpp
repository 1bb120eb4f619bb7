#include "host/services/bluetooth/simulated-distance-sensor.h"

#include "backend/backend-error.h"

#include <QString>

#include <chrono>
#include <fstream>
#include <stdexcept>

namespace movara::host {

namespace {

constexpr const char *kSensorServiceUuid = "4fafc201-1fb5-459e-8fcc-c5c9c331914b";
constexpr const char *kSensorDistanceUuid = "beb5483e-36e1-4688-b7f5-ea07361b26a8";
constexpr const char *kSensorSignalUuid = "beb5483e-36e1-4688-b7f5-ea07361b26a9";
constexpr const char *kSensorCommandUuid = "beb5483e-36e1-4688-b7f5-ea07361b26aa";
constexpr uint8_t kSensorStart = 0x06;
constexpr uint8_t kSensorStop = 0x04;
// The signal characteristic notifies once a second of samples.
constexpr size_t kSignalEvery = 10;

bool sensorUuidIs(const std::string &a, const char *b)
{
    return QString::fromStdString(a).compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

[[noreturn]] void sensorRefuse(const char *code, const std::string &message)
{
    throw backend::BackendError(code, message);
}

} // namespace

DistanceTrace DistanceTrace::fromFile(const std::string &path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot open the distance trace " + path);
    const backend::Json j = backend::Json::parse(in, nullptr, false);
    if (!j.is_object() || !j.contains("distances") || !j["distances"].is_array())
        throw std::runtime_error("the distance trace " + path + " has no list of distances");
    DistanceTrace trace;
    if (j.contains("intervalMs")) {
        if (!j["intervalMs"].is_number_integer() || j["intervalMs"].get<int64_t>() < 10 ||
            j["intervalMs"].get<int64_t>() > 10'000)
            throw std::runtime_error("the distance trace " + path + " has no usable interval");
        trace.intervalMs = j["intervalMs"].get<int>();
    }
    for (const backend::Json &d : j["distances"]) {
        if (!d.is_number_integer() || d.get<int64_t>() < 0 || d.get<int64_t>() > 0xffff)
            throw std::runtime_error("the distance trace " + path + " holds a distance that is no 16-bit millimetre value");
        trace.distances.push_back(d.get<int>());
    }
    if (trace.distances.empty())
        throw std::runtime_error("the distance trace " + path + " is empty");
    if (j.contains("dropAfter")) {
        if (!j["dropAfter"].is_number_integer() || j["dropAfter"].get<int64_t>() < 1)
            throw std::runtime_error("the distance trace " + path + " drops its link after no usable count");
        trace.dropAfter = j["dropAfter"].get<size_t>();
    }
    if (j.contains("restBetweenMs")) {
        if (!j["restBetweenMs"].is_number_integer() || j["restBetweenMs"].get<int64_t>() < 0 ||
            j["restBetweenMs"].get<int64_t>() > 3'600'000)
            throw std::runtime_error("the distance trace " + path + " has no usable rest between its passes");
        trace.restBetweenMs = j["restBetweenMs"].get<int>();
    }
    return trace;
}

SimulatedDistanceSensor::SimulatedDistanceSensor(DistanceTrace trace, QObject *parent)
    : QObject(parent), m_trace(std::move(trace))
{
    m_samples.setInterval(m_trace.intervalMs);
    QObject::connect(&m_samples, &QTimer::timeout, this, [this] { sendSample(); });
}

void SimulatedDistanceSensor::startScan(const std::string &serviceUuid)
{
    m_scanning = true;
    emitEvent(Json{{"event", "scanning"}, {"value", true}});
    if (!serviceUuid.empty() && !sensorUuidIs(serviceUuid, kSensorServiceUuid))
        return;
    emitEvent(Json{{"event", "scanResults"},
                   {"devices", Json::array({Json{{"remoteId", kRemoteId}, {"platformName", kName}}})}});
}

void SimulatedDistanceSensor::stopScan()
{
    if (!m_scanning)
        return;
    m_scanning = false;
    emitEvent(Json{{"event", "scanning"}, {"value", false}});
}

void SimulatedDistanceSensor::requireConnected(const std::string &remoteId) const
{
    if (remoteId != kRemoteId)
        sensorRefuse(backend::errorCodes::notFound, "No such device: " + remoteId);
    if (!m_connected)
        sensorRefuse(backend::errorCodes::unavailable, "Device not connected");
}

void SimulatedDistanceSensor::connect(const std::string &remoteId)
{
    if (remoteId != kRemoteId)
        sensorRefuse(backend::errorCodes::notFound, "No such device: " + remoteId);
    m_connected = true;
    emitEvent(Json{{"event", "connection"}, {"remoteId", remoteId}, {"state", "connected"}});
}

BleCentralSource::Json SimulatedDistanceSensor::discoverServices(const std::string &remoteId)
{
    requireConnected(remoteId);
    return Json::array({Json{
        {"uuid", kSensorServiceUuid},
        {"characteristics", Json::array({kSensorDistanceUuid, kSensorSignalUuid, kSensorCommandUuid})}}});
}

BleCentralSource::Bytes SimulatedDistanceSensor::read(const std::string &remoteId, const std::string &characteristic)
{
    requireConnected(remoteId);
    sensorRefuse(backend::errorCodes::invalidArgument, "Characteristic not readable: " + characteristic);
}

void SimulatedDistanceSensor::setNotify(const std::string &remoteId, const std::string &characteristic, bool enable)
{
    requireConnected(remoteId);
    if (sensorUuidIs(characteristic, kSensorDistanceUuid))
        m_distanceNotifying = enable;
    else if (sensorUuidIs(characteristic, kSensorSignalUuid))
        m_signalNotifying = enable;
    else
        sensorRefuse(backend::errorCodes::invalidArgument, "Characteristic does not notify: " + characteristic);
}

void SimulatedDistanceSensor::write(const std::string &remoteId, const std::string &characteristic, const Bytes &value)
{
    requireConnected(remoteId);
    if (!sensorUuidIs(characteristic, kSensorCommandUuid))
        sensorRefuse(backend::errorCodes::invalidArgument, "Characteristic not writable: " + characteristic);
    if (value.size() != 1)
        sensorRefuse(backend::errorCodes::invalidArgument, "A command is one byte");
    if (value[0] == kSensorStart) {
        m_measuring = true;
        m_samples.start();
    } else if (value[0] == kSensorStop) {
        m_measuring = false;
        m_samples.stop();
    } else {
        sensorRefuse(backend::errorCodes::invalidArgument, "Unknown command");
    }
}

void SimulatedDistanceSensor::disconnect(const std::string &remoteId)
{
    if (remoteId != kRemoteId || !m_connected)
        return;
    m_samples.stop();
    m_connected = m_distanceNotifying = m_signalNotifying = m_measuring = false;
    emitEvent(Json{{"event", "connection"}, {"remoteId", remoteId}, {"state", "disconnected"}});
}

BleCentralSource::Bytes SimulatedDistanceSensor::sample() const
{
    const auto distance = uint16_t(m_trace.distances[m_position]);
    return {uint8_t(distance & 0xff), uint8_t(distance >> 8)};
}

std::atomic<int64_t> SimulatedDistanceSensor::s_lastSampleMs = 0;

void SimulatedDistanceSensor::sendSample()
{
    if (!m_connected || !m_distanceNotifying || !m_measuring)
        return;
    s_lastSampleMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::steady_clock::now().time_since_epoch()).count();
    emitValue(kRemoteId, kSensorDistanceUuid, sample());
    if (m_restLeft > 0) {
        if (--m_restLeft == 0)
            m_position = 0;
    } else if (m_position + 1 < m_trace.distances.size()) {
        ++m_position;
    } else {
        // The pass is over: the stack rests where it ended, then the trace plays from its start.
        m_restLeft = size_t(m_trace.restBetweenMs / m_trace.intervalMs);
        if (m_restLeft == 0)
            m_position = 0;
    }
    ++m_notified;
    if (m_signalNotifying && m_notified % kSignalEvery == 0)
        emitValue(kRemoteId, kSensorSignalUuid, {0x01});
    if (m_notified == m_trace.dropAfter)
        disconnect(kRemoteId);
}


} // namespace movara::host
