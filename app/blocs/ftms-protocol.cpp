#include "blocs/ftms-protocol.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <utility>

namespace movara::ftms {

namespace {

std::string lowerCased(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

bool bit(uint32_t word, int index) { return (word >> index) & 1u; }

uint32_t word32(const Bytes &value, std::size_t offset)
{
    return uint32_t(value[offset]) | uint32_t(value[offset + 1]) << 8 | uint32_t(value[offset + 2]) << 16
        | uint32_t(value[offset + 3]) << 24;
}

/// Reads little-endian fields one after another. A notification cut short ends at the first flagged field that
/// does not fit: that field and every one after it are absent, since the bytes left belong to the cut field.
class FieldReader {
public:
    explicit FieldReader(const Bytes &value) : m_value(value) {}

    std::optional<uint32_t> unsignedField(bool present, std::size_t size)
    {
        if (!present || !fits(size))
            return std::nullopt;
        uint32_t raw = 0;
        for (std::size_t i = 0; i < size; ++i)
            raw |= uint32_t(m_value[m_offset + i]) << (8 * i);
        m_offset += size;
        return raw;
    }

    std::optional<int64_t> signed16(bool present)
    {
        const auto raw = unsignedField(present, 2);
        return raw ? std::optional<int64_t>(int16_t(uint16_t(*raw))) : std::nullopt;
    }

    /// Whether a flagged field of `size` bytes is there to read; once one is not, none after it is.
    bool fits(std::size_t size)
    {
        if (m_offset + size > m_value.size())
            m_cut = true;
        return !m_cut;
    }

private:
    const Bytes &m_value;
    std::size_t m_offset = 2;
    bool m_cut = false;
};

std::optional<int64_t> asInt(std::optional<uint32_t> raw)
{
    return raw ? std::optional<int64_t>(*raw) : std::nullopt;
}

Bytes withValue(uint8_t opCode, long value)
{
    const auto twos = uint16_t(int16_t(value));
    return {opCode, uint8_t(twos & 0xff), uint8_t(twos >> 8)};
}

} // namespace

bool sameUuid(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && lowerCased(a) == lowerCased(b);
}

std::optional<std::string> deviceTypeOfDataCharacteristic(std::string_view uuid)
{
    static const std::array<std::pair<std::string_view, const char *>, 6> kTypes{{
        {kIndoorBikeDataUuid, "Indoor Bike"},
        {kTreadmillDataUuid, "Treadmill"},
        {kRowerDataUuid, "Rower"},
        {kCrossTrainerDataUuid, "Cross Trainer"},
        {kStepClimberDataUuid, "Step Climber"},
        {kStairClimberDataUuid, "Stair Climber"},
    }};
    for (const auto &[characteristic, type] : kTypes)
        if (sameUuid(characteristic, uuid))
            return std::string(type);
    return std::nullopt;
}

std::string deviceTypeFromName(std::string_view name)
{
    if (name.empty())
        return "Fitness Machine";
    // The first match wins, so a "Step Bike" is a bike.
    static const std::array<std::pair<std::vector<std::string_view>, const char *>, 6> kRules{{
        {{"bike", "cycle", "bicycle"}, "Indoor Bike"},
        {{"treadmill", "run"}, "Treadmill"},
        {{"rower", "rowing"}, "Rower"},
        {{"cross", "elliptical"}, "Cross Trainer"},
        {{"step"}, "Step Climber"},
        {{"stair"}, "Stair Climber"},
    }};
    const std::string lower = lowerCased(name);
    for (const auto &[words, type] : kRules)
        for (std::string_view word : words)
            if (lower.find(word) != std::string::npos)
                return type;
    return "Fitness Machine";
}

FtmsDeviceCapabilities parseFeature(const Bytes &value, const std::string &deviceType)
{
    FtmsDeviceCapabilities caps;
    caps.deviceType = value.empty() ? "Unknown" : deviceType;
    if (value.size() < 8)
        return caps;
    const uint32_t machine = word32(value, 0);
    const uint32_t target = word32(value, 4);
    caps.supportsSpeedTarget = bit(target, 0);
    caps.supportsInclineTarget = bit(target, 1);
    caps.supportsResistanceTarget = bit(target, 2);
    caps.supportsPowerTarget = bit(target, 3);
    caps.supportsHeartRateTarget = bit(target, 4);
    caps.providesCadence = bit(machine, 1);
    caps.providesDistance = bit(machine, 2);
    caps.providesIncline = bit(machine, 3);
    caps.providesElevationGain = bit(machine, 4);
    caps.providesResistance = bit(machine, 7);
    caps.providesCalories = bit(machine, 9);
    caps.providesHeartRate = bit(machine, 10);
    caps.providesMetabolicEquivalent = bit(machine, 11);
    caps.providesElapsedTime = bit(machine, 12);
    caps.providesRemainingTime = bit(machine, 13);
    caps.providesPower = bit(machine, 14);
    return caps;
}

std::optional<FtmsWorkoutDataPoint> parseIndoorBikeData(const Bytes &value)
{
    if (value.size() < 2)
        return std::nullopt;
    const uint32_t flags = uint32_t(value[0]) | uint32_t(value[1]) << 8;
    FieldReader read(value);
    FtmsWorkoutDataPoint point;
    // Bit 0 set means "more data": the instantaneous speed is then left out.
    const auto speed = read.unsignedField(!bit(flags, 0), 2);
    point.speed = speed ? *speed / 100.0 : 0.0;
    if (const auto average = read.unsignedField(bit(flags, 1), 2))
        point.averageSpeed = *average / 100.0;
    const auto cadence = read.unsignedField(bit(flags, 2), 2);
    point.cadence = cadence ? int64_t(*cadence / 2) : 0;
    if (const auto average = read.unsignedField(bit(flags, 3), 2))
        point.averageCadence = int64_t(*average / 2);
    if (const auto distance = read.unsignedField(bit(flags, 4), 3))
        point.totalDistance = double(*distance);
    point.resistanceLevel = read.signed16(bit(flags, 5));
    point.power = read.signed16(bit(flags, 6)).value_or(0);
    point.averagePower = read.signed16(bit(flags, 7));
    // The energy triple is one field: all five bytes or nothing.
    if (bit(flags, 8) && read.fits(5)) {
        point.totalEnergy = asInt(read.unsignedField(true, 2));
        point.energyPerHour = asInt(read.unsignedField(true, 2));
        point.energyPerMinute = asInt(read.unsignedField(true, 1));
    }
    point.heartRate = asInt(read.unsignedField(bit(flags, 9), 1));
    point.metabolicEquivalent = asInt(read.unsignedField(bit(flags, 10), 1));
    point.elapsedTime = asInt(read.unsignedField(bit(flags, 11), 2));
    point.remainingTime = asInt(read.unsignedField(bit(flags, 12), 2));
    return point;
}

Bytes requestControlCommand() { return {0x00}; }
Bytes targetSpeedCommand(double kmh) { return withValue(0x02, std::lround(kmh * 100)); }
Bytes targetInclineCommand(double percent) { return withValue(0x03, std::lround(percent * 10)); }
Bytes resistanceLevelCommand(int level) { return withValue(0x04, long(level) * 10); }
Bytes targetPowerCommand(int watts) { return withValue(0x05, watts); }
Bytes startCommand() { return {0x07}; }
Bytes stopCommand() { return {0x08, 0x01}; }
Bytes pauseCommand() { return {0x08, 0x02}; }

bool grantsControl(const Bytes &response)
{
    return response.size() >= 3 && response[0] == 0x80 && response[1] == 0x00 && response[2] == 0x01;
}

} // namespace movara::ftms
