#pragma once

#include "blocs/ftms-protocol.h"
#include "models/content/routine-workout/exercises/exercise-workout/cardio-interval-history-entry.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/cardio-interval.model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara::cardio {

/// Whole minutes, ":" and two-digit seconds; minutes are neither padded nor capped (3725 reads 62:05).
std::string formatMmSs(int64_t seconds);
/// "50 kJ", "1000 m" or the time as formatMmSs, of the end value rounded halves away from zero.
std::string formatEndValue(const CardioInterval &interval);
/// The target's value without its unit: levels and watts rounded, speed and incline as stored ("8.0").
std::optional<std::string> targetValueText(const CardioInterval &interval);
/// The target's value with its unit ("200 W", "8.5 km/h", "10"); none without a target.
std::optional<std::string> formatTargetValue(const CardioInterval &interval);
/// "Power (W)", "Resistance".
std::string targetReadoutLabel(IntervalTargetType type);
/// "Time", "Distance", "Work".
std::string endTypeName(IntervalEndType type);
/// "Resistance", "Power", "Speed", "Incline".
std::string targetTypeName(IntervalTargetType type);
/// "1st", "2nd", "11th", ... of a 0-based index.
std::string ordinalOf(int64_t index);

/// The target the machine holds now of the interval's kind; 0 without a machine.
struct MachineTargets {
    int resistanceLevel = 0;
    int power = 0;
    double speed = 0;
    double incline = 0;
};
/// The machine is off the interval's target: levels and watts differ once rounded, speed and incline by
/// more than 0.1. An interval without a target is never off it.
bool isOffTarget(const CardioInterval &interval, const std::optional<MachineTargets> &machine);

/// "3 intervals · 2:30 min timed · 1 distance/work".
std::string intervalsSummary(const std::vector<CardioInterval> &intervals);
/// "3 intervals · 3 min" of a saved program.
std::string recentSummary(const CardioIntervalHistoryEntry &entry);
/// "just now", "5m ago", "3h ago", "2d ago", "1w ago".
std::string recentRelativeTime(int64_t createdAtMs, int64_t nowMs);
/// "Bike", "Run", "Row".
std::string shortCardioTypeName(CardioType type);

/// A number typed into a field: digits only, or with `decimal` a comma or a point as the separator.
/// None for text that is empty or not such a number.
std::optional<double> parseTypedNumber(const std::string &text, bool decimal);

/// A JSON number as a double (0 for anything else).
double numberOf(const Json &value);

} // namespace movara::cardio
