#include "models/content/routine-workout/exercises/exercise-workout/cardio-interval-history-entry.model.h"

#include "models/sha1-digest.h"

#include <stdexcept>

namespace movara {

CardioIntervalHistoryEntry CardioIntervalHistoryEntry::fromJson(const Json &j)
{
    CardioIntervalHistoryEntry entry;
    const auto typeWire = json::optString(j, "cardioType");
    if (!typeWire)
        throw JsonTypeError("cardioType", "a value must be provided; supported values: " + wireNames(kCardioTypeWire));
    entry.cardioType = enumFromWire(kCardioTypeWire, *typeWire).value_or(CardioType::indoorBike);
    entry.intervals = json::reqList<CardioInterval>(j, "intervals");
    entry.createdAt = json::reqInt(j, "createdAt");
    return entry;
}

Json CardioIntervalHistoryEntry::toJson() const
{
    Json j = Json::object();
    j["cardioType"] = enumToWire(kCardioTypeWire, cardioType);
    Json list = Json::array();
    for (const auto &interval : intervals)
        list.push_back(interval.toJson());
    j["intervals"] = std::move(list);
    j["createdAt"] = createdAt;
    return j;
}

std::string CardioIntervalHistoryEntry::contentTextOf(CardioType cardioType, const std::vector<CardioInterval> &intervals)
{
    Json content = Json::object();
    content["cardioType"] = enumToWire(kCardioTypeWire, cardioType);
    Json list = Json::array();
    for (const auto &interval : intervals) {
        list.push_back(Json::array({
            enumToWire(kIntervalEndTypeWire, interval.endType),
            interval.endValue,
            interval.targetType ? Json(enumToWire(kIntervalTargetTypeWire, *interval.targetType)) : Json(nullptr),
            interval.targetValue.value_or(Json(nullptr)),
        }));
    }
    content["intervals"] = std::move(list);
    // Compact, and a whole real keeps its ".0", so 60 and 60.0 are different plans.
    return content.dump();
}

std::string CardioIntervalHistoryEntry::contentHashOf(CardioType cardioType, const std::vector<CardioInterval> &intervals)
{
    return sha1Hex(contentTextOf(cardioType, intervals));
}

} // namespace movara
