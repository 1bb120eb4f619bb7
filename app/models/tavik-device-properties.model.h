#pragma once

#include "models/json.h"

#include <optional>
#include <string>

namespace movara {

/// The calibration of the distance sensor at one weight-stack machine: where the stack rests, how tall a
/// plate is and how many pin slots the stack has. Millimetres, except `weightSteps` (kilograms per slot).
struct TavikDeviceProperties {
    int plateHeight = 25;
    int totalPinSlots = 12;
    int lowestPinPositionHeight = 100;
    int maxHeight = 1200;
    int weightSteps = 10;
    /// The sensor looks down on the stack instead of up at it.
    bool isSensorAbove = false;

    /// The five integers must be present and integral; "isSensorAbove" absent or null reads as false.
    /// Fails with JsonTypeError otherwise.
    static TavikDeviceProperties fromJson(const Json &j);
    Json toJson() const;

    /// Why the weight-slot detection could not work with these values (it divides by the plate height and
    /// clamps to the slots and the height), none when it can.
    std::optional<std::string> invalidReason() const;

    bool operator==(const TavikDeviceProperties &) const = default;
};

} // namespace movara
