#include "components/pages/cardio-workout-page/interval-format.h"

#include <charconv>
#include <cmath>
#include <regex>

namespace movara::cardio {

namespace {

int64_t roundedOf(double value)
{
    return std::llround(value);
}

std::string shortestDecimal(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return text;
}

int64_t timedSeconds(const std::vector<CardioInterval> &intervals)
{
    int64_t total = 0;
    for (const CardioInterval &interval : intervals) {
        if (interval.endType == IntervalEndType::time)
            total += roundedOf(numberOf(interval.endValue));
    }
    return total;
}

} // namespace

double numberOf(const Json &value)
{
    return value.is_number() ? value.get<double>() : 0.0;
}

std::string formatMmSs(int64_t seconds)
{
    const int64_t rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

std::string formatEndValue(const CardioInterval &interval)
{
    const int64_t value = roundedOf(numberOf(interval.endValue));
    switch (interval.endType) {
    case IntervalEndType::work: return std::to_string(value) + " kJ";
    case IntervalEndType::distance: return std::to_string(value) + " m";
    case IntervalEndType::time: break;
    }
    return formatMmSs(value);
}

std::optional<std::string> targetValueText(const CardioInterval &interval)
{
    if (!interval.targetType || !interval.targetValue || !interval.targetValue->is_number())
        return std::nullopt;
    const Json &value = *interval.targetValue;
    switch (*interval.targetType) {
    case IntervalTargetType::resistance:
    case IntervalTargetType::power: return std::to_string(roundedOf(value.get<double>()));
    case IntervalTargetType::speed:
    case IntervalTargetType::incline: break;
    }
    if (value.is_number_integer())
        return std::to_string(value.get<int64_t>());
    return shortestDecimal(value.get<double>());
}

std::optional<std::string> formatTargetValue(const CardioInterval &interval)
{
    std::optional<std::string> text = targetValueText(interval);
    if (!text)
        return std::nullopt;
    switch (*interval.targetType) {
    case IntervalTargetType::resistance: return text;
    case IntervalTargetType::power: return *text + " W";
    case IntervalTargetType::speed: return *text + " km/h";
    case IntervalTargetType::incline: return *text + " %";
    }
    return text;
}

std::string targetTypeName(IntervalTargetType type)
{
    switch (type) {
    case IntervalTargetType::resistance: return "Resistance";
    case IntervalTargetType::power: return "Power";
    case IntervalTargetType::speed: return "Speed";
    case IntervalTargetType::incline: return "Incline";
    }
    return {};
}

std::string targetReadoutLabel(IntervalTargetType type)
{
    switch (type) {
    case IntervalTargetType::resistance: return "Resistance";
    case IntervalTargetType::power: return "Power (W)";
    case IntervalTargetType::speed: return "Speed (km/h)";
    case IntervalTargetType::incline: return "Incline (%)";
    }
    return {};
}

std::string endTypeName(IntervalEndType type)
{
    switch (type) {
    case IntervalEndType::time: return "Time";
    case IntervalEndType::distance: return "Distance";
    case IntervalEndType::work: return "Work";
    }
    return {};
}

std::string ordinalOf(int64_t index)
{
    const int64_t n = index + 1;
    const int64_t hundreds = n % 100;
    const char *suffix = "th";
    if (hundreds < 11 || hundreds > 13) {
        switch (n % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
        }
    }
    return std::to_string(n) + suffix;
}

bool isOffTarget(const CardioInterval &interval, const std::optional<MachineTargets> &machine)
{
    if (!interval.targetType || !interval.targetValue || !interval.targetValue->is_number())
        return false;
    const double target = interval.targetValue->get<double>();
    const MachineTargets held = machine.value_or(MachineTargets{});
    switch (*interval.targetType) {
    case IntervalTargetType::resistance: return roundedOf(target) != held.resistanceLevel;
    case IntervalTargetType::power: return roundedOf(target) != held.power;
    case IntervalTargetType::speed: return std::abs(held.speed - target) > 0.1;
    case IntervalTargetType::incline: return std::abs(held.incline - target) > 0.1;
    }
    return false;
}

namespace {

/// "1 interval", "3 intervals": a count of one takes the singular.
std::string intervalCount(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " interval" : " intervals");
}

} // namespace

std::string intervalsSummary(const std::vector<CardioInterval> &intervals)
{
    std::string summary = intervalCount(intervals.size());
    if (const int64_t timed = timedSeconds(intervals); timed > 0)
        summary += " · " + formatMmSs(timed) + " min timed";
    int64_t measured = 0;
    for (const CardioInterval &interval : intervals)
        measured += interval.endType == IntervalEndType::time ? 0 : 1;
    if (measured > 0)
        summary += " · " + std::to_string(measured) + " distance/work";
    return summary;
}

std::string recentSummary(const CardioIntervalHistoryEntry &entry)
{
    std::string summary = intervalCount(entry.intervals.size());
    if (const int64_t timed = timedSeconds(entry.intervals); timed > 0)
        summary += " · " + std::to_string((timed + 30) / 60) + " min";
    return summary;
}

std::string recentRelativeTime(int64_t createdAtMs, int64_t nowMs)
{
    const int64_t seconds = (nowMs - createdAtMs) / 1000;
    const int64_t minutes = seconds / 60;
    const int64_t hours = minutes / 60;
    const int64_t days = hours / 24;
    if (minutes < 1)
        return "just now";
    if (hours < 1)
        return std::to_string(minutes) + "m ago";
    if (days < 1)
        return std::to_string(hours) + "h ago";
    if (days >= 7)
        return std::to_string(days / 7) + "w ago";
    return std::to_string(days) + "d ago";
}

std::string shortCardioTypeName(CardioType type)
{
    switch (type) {
    case CardioType::indoorBike: return "Bike";
    case CardioType::running: return "Run";
    case CardioType::rowing: return "Row";
    }
    return {};
}

std::optional<double> parseTypedNumber(const std::string &text, bool decimal)
{
    static const std::regex wholeNumber("^\\d+$");
    static const std::regex decimalNumber("^(\\d+[.,]?\\d*|[.,]\\d+)$");
    if (!std::regex_match(text, decimal ? decimalNumber : wholeNumber))
        return std::nullopt;
    std::string normalised = text;
    for (char &c : normalised) {
        if (c == ',')
            c = '.';
    }
    double value = 0;
    const auto result = std::from_chars(normalised.data(), normalised.data() + normalised.size(), value);
    if (result.ec != std::errc())
        return std::nullopt;
    return value;
}

} // namespace movara::cardio
