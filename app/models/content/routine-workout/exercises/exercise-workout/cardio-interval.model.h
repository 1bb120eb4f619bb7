#pragma once

#include "models/json.h"

#include <optional>
#include <string>

namespace movara {

/// What ends an interval: seconds, metres or kilojoules since the interval began.
enum class IntervalEndType { time, distance, work };

inline constexpr WireName<IntervalEndType> kIntervalEndTypeWire[] = {
    {IntervalEndType::time, "time"}, {IntervalEndType::distance, "distance"}, {IntervalEndType::work, "work"}};

/// The target an interval sets on the machine when it begins.
enum class IntervalTargetType { resistance, power, speed, incline };

inline constexpr WireName<IntervalTargetType> kIntervalTargetTypeWire[] = {
    {IntervalTargetType::resistance, "resistance"}, {IntervalTargetType::power, "power"},
    {IntervalTargetType::speed, "speed"}, {IntervalTargetType::incline, "incline"}};

/// One step of a cardio plan. The numbers are kept as the JSON numbers they were given as, so that 60 and
/// 60.0 stay apart (they are different plans to the content hash).
class CardioInterval {
public:
    IntervalEndType endType = IntervalEndType::time;
    /// A JSON number.
    Json endValue = 0;
    std::optional<IntervalTargetType> targetType;
    /// A JSON number when set.
    std::optional<Json> targetValue;
    std::optional<std::string> name;

    /// Reads the current form, or the legacy form with "durationSeconds" and "resistanceLevel".
    static CardioInterval fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
