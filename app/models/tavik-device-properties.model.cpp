#include "models/tavik-device-properties.model.h"

#include <limits>

namespace movara {

namespace {

int tavikInteger(const Json &j, const char *key)
{
    const auto found = j.find(key);
    if (found == j.end() || found->is_null())
        throw JsonTypeError(key, std::string("missing integer \"") + key + "\"");
    if (!found->is_number_integer())
        throw JsonTypeError(key, std::string("\"") + key + "\" is not an integer");
    const auto value = found->get<int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw JsonTypeError(key, std::string("\"") + key + "\" is out of range");
    return int(value);
}

} // namespace

TavikDeviceProperties TavikDeviceProperties::fromJson(const Json &j)
{
    if (!j.is_object())
        throw JsonTypeError("", "device properties must be an object");
    TavikDeviceProperties made;
    made.plateHeight = tavikInteger(j, "plateHeight");
    made.totalPinSlots = tavikInteger(j, "totalPinSlots");
    made.lowestPinPositionHeight = tavikInteger(j, "lowestPinPositionHeight");
    made.maxHeight = tavikInteger(j, "maxHeight");
    made.weightSteps = tavikInteger(j, "weightSteps");
    if (const auto above = j.find("isSensorAbove"); above != j.end() && !above->is_null()) {
        if (!above->is_boolean())
            throw JsonTypeError("isSensorAbove", "\"isSensorAbove\" is not a boolean");
        made.isSensorAbove = above->get<bool>();
    }
    return made;
}

Json TavikDeviceProperties::toJson() const
{
    return Json{{"plateHeight", plateHeight},
                {"totalPinSlots", totalPinSlots},
                {"lowestPinPositionHeight", lowestPinPositionHeight},
                {"maxHeight", maxHeight},
                {"weightSteps", weightSteps},
                {"isSensorAbove", isSensorAbove}};
}

std::optional<std::string> TavikDeviceProperties::invalidReason() const
{
    if (plateHeight <= 0)
        return "the plate height must be above 0 mm";
    if (totalPinSlots <= 0)
        return "the stack must have at least one pin slot";
    if (lowestPinPositionHeight < 0)
        return "the lowest pin position cannot be below 0 mm";
    if (maxHeight <= 0)
        return "the largest distance must be above 0 mm";
    return std::nullopt;
}

} // namespace movara
