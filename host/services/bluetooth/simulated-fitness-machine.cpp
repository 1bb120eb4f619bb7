#include "host/services/bluetooth/simulated-fitness-machine.h"

#include "backend/backend-error.h"

#include <QString>

#include <array>
#include <chrono>
#include <cmath>

namespace movara::host {

namespace {

constexpr const char *kSimServiceUuid = "00001826-0000-1000-8000-00805f9b34fb";
constexpr const char *kSimFeatureUuid = "00002acc-0000-1000-8000-00805f9b34fb";
constexpr const char *kSimControlPointUuid = "00002ad9-0000-1000-8000-00805f9b34fb";
constexpr const char *kSimIndoorBikeDataUuid = "00002ad2-0000-1000-8000-00805f9b34fb";
constexpr const char *kSimTreadmillDataUuid = "00002acd-0000-1000-8000-00805f9b34fb";
constexpr const char *kSimRowerDataUuid = "00002ad1-0000-1000-8000-00805f9b34fb";

// Control Point result codes.
constexpr uint8_t kSimResponseCode = 0x80;
constexpr uint8_t kSimSuccess = 0x01;
constexpr uint8_t kSimOpCodeNotSupported = 0x02;

bool simSameUuid(const std::string &a, const char *b)
{
    return QString::fromStdString(a).compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

void simPut16(BleCentralSource::Bytes &bytes, int value)
{
    const auto raw = uint16_t(int16_t(value));
    bytes.push_back(uint8_t(raw & 0xff));
    bytes.push_back(uint8_t(raw >> 8));
}

void simPut32(BleCentralSource::Bytes &bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(uint8_t(value >> (8 * i)));
}

[[noreturn]] void simRefuse(const char *code, const std::string &message)
{
    throw backend::BackendError(code, message);
}

} // namespace

void NoBluetoothSource::unsupported()
{
    simRefuse(backend::errorCodes::unavailable, "Bluetooth not supported on this device");
}

SimulatedFitnessMachine::SimulatedFitnessMachine(Kind kind, int sampleIntervalMs, QObject *parent)
    : QObject(parent), m_kind(kind)
{
    m_samples.setInterval(sampleIntervalMs);
    QObject::connect(&m_samples, &QTimer::timeout, this, [this] { sendSample(); });
}

std::optional<SimulatedFitnessMachine::Kind> SimulatedFitnessMachine::kindFromSetting(const std::string &setting)
{
    if (setting == "simulated-bike")
        return Kind::bike;
    if (setting == "simulated-treadmill")
        return Kind::treadmill;
    if (setting == "simulated-rower")
        return Kind::rower;
    return std::nullopt;
}

std::string SimulatedFitnessMachine::name() const
{
    switch (m_kind) {
    case Kind::treadmill: return "Movara Sim Treadmill";
    case Kind::rower: return "Movara Sim Rower";
    case Kind::bike: break;
    }
    return "Movara Sim Bike";
}

std::string SimulatedFitnessMachine::dataCharacteristic() const
{
    switch (m_kind) {
    case Kind::treadmill: return kSimTreadmillDataUuid;
    case Kind::rower: return kSimRowerDataUuid;
    case Kind::bike: break;
    }
    return kSimIndoorBikeDataUuid;
}

void SimulatedFitnessMachine::startScan(const std::string &serviceUuid)
{
    m_scanning = true;
    emitEvent(Json{{"event", "scanning"}, {"value", true}});
    if (!serviceUuid.empty() && !simSameUuid(serviceUuid, kSimServiceUuid))
        return;
    // Found a moment later, as a radio would.
    QTimer::singleShot(1500, this, [this] {
        if (m_scanning)
            emitEvent(Json{{"event", "scanResults"},
                           {"devices", Json::array({Json{{"remoteId", kRemoteId}, {"platformName", name()}}})}});
    });
}

void SimulatedFitnessMachine::stopScan()
{
    if (!m_scanning)
        return;
    m_scanning = false;
    emitEvent(Json{{"event", "scanning"}, {"value", false}});
}

void SimulatedFitnessMachine::requireConnected(const std::string &remoteId) const
{
    if (remoteId != kRemoteId)
        simRefuse(backend::errorCodes::notFound, "No such device: " + remoteId);
    if (!m_connected)
        simRefuse(backend::errorCodes::unavailable, "Device not connected");
}

void SimulatedFitnessMachine::connect(const std::string &remoteId)
{
    if (remoteId != kRemoteId)
        simRefuse(backend::errorCodes::notFound, "No such device: " + remoteId);
    m_connected = true;
    emitEvent(Json{{"event", "connection"}, {"remoteId", remoteId}, {"state", "connected"}});
}

BleCentralSource::Json SimulatedFitnessMachine::discoverServices(const std::string &remoteId)
{
    requireConnected(remoteId);
    return Json::array({Json{{"uuid", kSimServiceUuid},
                             {"characteristics", Json::array({kSimFeatureUuid, dataCharacteristic(), kSimControlPointUuid})}}});
}

BleCentralSource::Bytes SimulatedFitnessMachine::read(const std::string &remoteId, const std::string &characteristic)
{
    requireConnected(remoteId);
    if (!simSameUuid(characteristic, kSimFeatureUuid))
        simRefuse(backend::errorCodes::invalidArgument, "Characteristic not readable: " + characteristic);
    // Fitness Machine Features, then Target Setting Features.
    uint32_t machine = 0;
    uint32_t targets = 0;
    switch (m_kind) {
    case Kind::bike:
        machine = 1u << 1 | 1u << 2 | 1u << 7 | 1u << 10 | 1u << 14; // cadence, distance, resistance, HR, power
        targets = 1u << 2 | 1u << 3;                              // resistance, power
        break;
    case Kind::treadmill:
        machine = 1u << 2 | 1u << 3 | 1u << 10; // distance, incline, HR
        targets = 1u << 0 | 1u << 1;            // speed, incline
        break;
    case Kind::rower:
        machine = 1u << 1 | 1u << 2 | 1u << 10 | 1u << 14; // cadence, distance, HR, power
        targets = 1u << 2;                                  // resistance
        break;
    }
    Bytes value;
    simPut32(value, machine);
    simPut32(value, targets);
    return value;
}

void SimulatedFitnessMachine::setNotify(const std::string &remoteId, const std::string &characteristic, bool enable)
{
    requireConnected(remoteId);
    if (simSameUuid(characteristic, kSimControlPointUuid)) {
        m_controlNotifying = enable;
    } else if (simSameUuid(characteristic, dataCharacteristic().c_str())) {
        m_dataNotifying = enable;
        if (enable)
            m_samples.start();
        else
            m_samples.stop();
    } else {
        simRefuse(backend::errorCodes::invalidArgument, "Characteristic does not notify: " + characteristic);
    }
}

void SimulatedFitnessMachine::write(const std::string &remoteId, const std::string &characteristic,
                                    const Bytes &value)
{
    requireConnected(remoteId);
    if (!simSameUuid(characteristic, kSimControlPointUuid))
        simRefuse(backend::errorCodes::invalidArgument, "Characteristic not writable: " + characteristic);
    if (value.empty())
        simRefuse(backend::errorCodes::invalidArgument, "Empty Control Point write");
    const uint8_t op = value[0];
    const auto parameter = [&value] { return value.size() >= 3 ? int(int16_t(value[1] | value[2] << 8)) : 0; };
    uint8_t result = kSimSuccess;
    switch (op) {
    case 0x04: m_resistanceTenths = parameter(); break;
    case 0x05: m_targetPower = parameter(); break;
    // Start or Resume, and Stop or Pause: a machine at rest counts neither time nor distance.
    case 0x07: m_paused = false; break;
    case 0x08: m_paused = true; break;
    case 0x00: case 0x02: case 0x03: break;
    default: result = kSimOpCodeNotSupported; break;
    }
    if (m_controlNotifying)
        notify(kSimControlPointUuid, {kSimResponseCode, op, result});
}

void SimulatedFitnessMachine::disconnect(const std::string &remoteId)
{
    if (remoteId != kRemoteId || !m_connected)
        return;
    dropLink();
}

std::atomic<bool> SimulatedFitnessMachine::s_loseLink = false;
std::atomic<int64_t> SimulatedFitnessMachine::s_lastSampleMs = 0;

void SimulatedFitnessMachine::loseLinkAtNextSample()
{
    s_loseLink = true;
}

void SimulatedFitnessMachine::dropLink()
{
    m_samples.stop();
    m_connected = m_dataNotifying = m_controlNotifying = false;
    emitEvent(Json{{"event", "connection"}, {"remoteId", kRemoteId}, {"state", "disconnected"}});
}

void SimulatedFitnessMachine::notify(const std::string &characteristic, const Bytes &value) const
{
    emitValue(kRemoteId, characteristic, value);
}

BleCentralSource::Bytes SimulatedFitnessMachine::sample() const
{
    // Told a power, the machine holds it; otherwise power follows the resistance. Paused, nothing moves.
    const int level = resistanceLevel();
    const int power = m_paused ? 0 : m_targetPower > 0 ? m_targetPower : 60 + level * 12;
    const int wobble = m_seconds % 5;
    const double speedKmh = m_paused ? 0.0 : 15.0 + power / 10.0;
    Bytes bytes;
    switch (m_kind) {
    case Kind::bike: {
        simPut16(bytes, 0x0274); // speed, cadence, distance, resistance, power, heart rate
        simPut16(bytes, int(std::lround(speedKmh * 100)));
        simPut16(bytes, m_paused ? 0 : (85 + wobble) * 2);
        const auto metres = uint32_t(m_distanceMetres);
        bytes.push_back(uint8_t(metres));
        bytes.push_back(uint8_t(metres >> 8));
        bytes.push_back(uint8_t(metres >> 16));
        simPut16(bytes, level);
        simPut16(bytes, power);
        bytes.push_back(uint8_t(100 + power / 5));
        break;
    }
    case Kind::treadmill:
        simPut16(bytes, 0x0000); // instantaneous speed only
        simPut16(bytes, int(std::lround((9.0 + wobble * 0.1) * 100)));
        break;
    case Kind::rower:
        simPut16(bytes, 0x0000); // stroke rate and count
        bytes.push_back(uint8_t((24 + wobble) * 2));
        simPut16(bytes, m_seconds / 2);
        break;
    }
    return bytes;
}

void SimulatedFitnessMachine::sendSample()
{
    if (!m_connected || !m_dataNotifying)
        return;
    if (s_loseLink.exchange(false)) {
        dropLink();
        return;
    }
    if (!m_paused) {
        ++m_seconds;
        const int power = m_targetPower > 0 ? m_targetPower : 60 + resistanceLevel() * 12;
        m_distanceMetres += (15.0 + power / 10.0) / 3.6 * (m_samples.interval() / 1000.0);
    }
    s_lastSampleMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::steady_clock::now().time_since_epoch()).count();
    notify(dataCharacteristic(), sample());
}

} // namespace movara::host
