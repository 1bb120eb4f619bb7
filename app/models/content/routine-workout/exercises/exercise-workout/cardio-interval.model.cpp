#include "models/content/routine-workout/exercises/exercise-workout/cardio-interval.model.h"

#include <cmath>

namespace movara {

namespace {

// A number under key, kept as the JSON number it is; none when absent or null.
std::optional<Json> optNumber(const Json &j, std::string_view key)
{
    const Json *value = json::find(j, key);
    if (!value)
        return std::nullopt;
    if (!value->is_number())
        throw JsonTypeError(std::string(key), std::string("expected a number, found ") + value->type_name());
    return *value;
}

CardioInterval readLegacy(const Json &j)
{
    CardioInterval interval;
    interval.endType = IntervalEndType::time;
    const auto seconds = optNumber(j, "durationSeconds");
    interval.endValue = seconds ? static_cast<int64_t>(std::round(seconds->get<double>())) : 0;
    interval.targetValue = optNumber(j, "resistanceLevel");
    if (interval.targetValue)
        interval.targetType = IntervalTargetType::resistance;
    interval.name = json::optString(j, "name");
    return interval;
}

} // namespace

CardioInterval CardioInterval::fromJson(const Json &j)
{
    if (!json::find(j, "endType") && (j.contains("durationSeconds") || j.contains("resistanceLevel")))
        return readLegacy(j);

    CardioInterval interval;
    const auto endWire = json::optString(j, "endType");
    if (!endWire)
        throw JsonTypeError("endType", "a value must be provided; supported values: " + wireNames(kIntervalEndTypeWire));
    interval.endType = enumFromWire(kIntervalEndTypeWire, *endWire).value_or(IntervalEndType::time);
    const auto endValue = optNumber(j, "endValue");
    if (!endValue)
        throw JsonTypeError("endValue", "required key is missing");
    interval.endValue = *endValue;
    interval.targetType = json::optEnum(j, "targetType", kIntervalTargetTypeWire);
    interval.targetValue = optNumber(j, "targetValue");
    interval.name = json::optString(j, "name");
    return interval;
}

Json CardioInterval::toJson() const
{
    Json j = Json::object();
    j["endType"] = enumToWire(kIntervalEndTypeWire, endType);
    j["endValue"] = endValue;
    json::putEnum(j, "targetType", targetType, kIntervalTargetTypeWire);
    json::put(j, "targetValue", targetValue);
    json::put(j, "name", name);
    return j;
}

} // namespace movara
