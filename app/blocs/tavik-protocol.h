#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace movara::tavik {

/// The distance sensor's vendor GATT service and its characteristics, in lower case as they are compared.
inline constexpr const char *kServiceUuid = "4fafc201-1fb5-459e-8fcc-c5c9c331914b";
inline constexpr const char *kDistanceUuid = "beb5483e-36e1-4688-b7f5-ea07361b26a8";
inline constexpr const char *kSignalUuid = "beb5483e-36e1-4688-b7f5-ea07361b26a9";
inline constexpr const char *kCommandUuid = "beb5483e-36e1-4688-b7f5-ea07361b26aa";
/// The name the sensor advertises, compared exactly.
inline constexpr const char *kDeviceName = "Movara Tavik";

/// One-byte commands, written with response.
inline constexpr uint8_t kStartContinuous20HzAveraged = 0x06;
inline constexpr uint8_t kStopMeasurements = 0x04;

/// The distance in millimetres of a distance notification: its first two bytes, little-endian; none for a
/// notification shorter than that.
inline std::optional<int> decodeDistance(const std::vector<uint8_t> &bytes)
{
    if (bytes.size() < 2)
        return std::nullopt;
    return int(bytes[0]) + 256 * int(bytes[1]);
}

} // namespace movara::tavik
