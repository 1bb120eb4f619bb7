#pragma once

#include "models/content/routine-workout/exercises/exercise-workout/ftms-workout-data-point.model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace movara {

/// What a connected fitness machine supports, as its Feature value and its kind tell.
struct FtmsDeviceCapabilities {
    std::string deviceType;
    bool supportsResistanceTarget = false;
    bool supportsPowerTarget = false;
    bool supportsInclineTarget = false;
    bool supportsSpeedTarget = false;
    bool supportsHeartRateTarget = false;
    bool providesHeartRate = false;
    bool providesCalories = false;
    bool providesCadence = false;
    bool providesPower = false;
    bool providesResistance = false;
    bool providesDistance = false;
    bool providesIncline = false;
    bool providesElevationGain = false;
    bool providesMetabolicEquivalent = false;
    bool providesElapsedTime = false;
    bool providesRemainingTime = false;

    bool operator==(const FtmsDeviceCapabilities &) const = default;
};

/// The bytes and identifiers of the Bluetooth fitness machine protocol: payloads in, commands out.
namespace ftms {

using Bytes = std::vector<uint8_t>;

inline constexpr std::string_view kServiceUuid = "00001826-0000-1000-8000-00805f9b34fb";
inline constexpr std::string_view kFeatureUuid = "00002acc-0000-1000-8000-00805f9b34fb";
inline constexpr std::string_view kControlPointUuid = "00002ad9-0000-1000-8000-00805f9b34fb";
inline constexpr std::string_view kIndoorBikeDataUuid = "00002ad2-0000-1000-8000-00805f9b34fb";
inline constexpr std::string_view kTreadmillDataUuid = "00002acd-0000-1000-8000-00805f9b34fb";
inline constexpr std::string_view kRowerDataUuid = "00002ad1-0000-1000-8000-00805f9b34fb";
inline constexpr std::string_view kCrossTrainerDataUuid = "00002ace-0000-1000-8000-00805f9b34fb";
inline constexpr std::string_view kStepClimberDataUuid = "00002acf-0000-1000-8000-00805f9b34fb";
inline constexpr std::string_view kStairClimberDataUuid = "00002ad0-0000-1000-8000-00805f9b34fb";

/// Identifiers compare in their full 128-bit form, whatever the letter case of the text.
bool sameUuid(std::string_view a, std::string_view b);

/// The machine type a data characteristic stands for ("Indoor Bike" for Indoor Bike Data); none for others.
std::optional<std::string> deviceTypeOfDataCharacteristic(std::string_view uuid);

/// The machine type guessed from the platform name: "Fitness Machine" when nothing matches.
std::string deviceTypeFromName(std::string_view name);

/// The Feature value read into flags; the type is the one given (an empty value reads "Unknown").
FtmsDeviceCapabilities parseFeature(const Bytes &value, const std::string &deviceType);

/// One Indoor Bike Data notification, or none when it is too short to hold its flags. From the first flagged
/// field that the notification cannot hold, that field and every later one count as absent.
std::optional<FtmsWorkoutDataPoint> parseIndoorBikeData(const Bytes &value);

/// Control Point commands, as written with response.
Bytes requestControlCommand();
Bytes targetSpeedCommand(double kmh);
Bytes targetInclineCommand(double percent);
Bytes resistanceLevelCommand(int level);
Bytes targetPowerCommand(int watts);
Bytes startCommand();
Bytes stopCommand();
Bytes pauseCommand();

/// The Control Point response that grants control: 80 00 01.
bool grantsControl(const Bytes &response);

} // namespace ftms
} // namespace movara
