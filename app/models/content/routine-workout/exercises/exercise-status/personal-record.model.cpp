#include "models/content/routine-workout/exercises/exercise-status/personal-record.model.h"

#include "models/unique-id.h"

namespace movara {

std::string toString(PrMetric metric)
{
    return std::string("PrMetric.") + enumToWire(kPrMetricWire, metric);
}

PersonalRecord::PersonalRecord(double value, PrMetric metric, int64_t achievedAt, std::optional<std::string> id)
    : id(id ? std::move(*id) : generateUniqueId()), value(value), metric(metric), achievedAt(achievedAt)
{
}

PersonalRecord PersonalRecord::fromJson(const Json &j)
{
    PersonalRecord r(json::reqDouble(j, "value"), json::reqEnum(j, "metric", kPrMetricWire), json::reqInt(j, "achievedAt"),
                     json::optString(j, "id"));
    r.workoutId = json::optString(j, "workoutId");
    r.entryId = json::optString(j, "entryId");
    r.setId = json::optString(j, "setId");
    r.reps = json::optDouble(j, "reps");
    r.weight = json::optDouble(j, "weight");
    r.weightUnit = json::optString(j, "weightUnit");
    r.progressionId = json::optString(j, "progressionId");
    r.resistanceBand = json::optEnum(j, "resistanceBand", kResistanceBandValueWire);
    r.side = json::optString(j, "side");
    r.repRangeBucket = json::optString(j, "repRangeBucket");
    return r;
}

Json PersonalRecord::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    j["value"] = value;
    j["metric"] = enumToWire(kPrMetricWire, metric);
    j["achievedAt"] = achievedAt;
    json::put(j, "workoutId", workoutId);
    json::put(j, "entryId", entryId);
    json::put(j, "setId", setId);
    json::put(j, "reps", reps);
    json::put(j, "weight", weight);
    json::put(j, "weightUnit", weightUnit);
    json::put(j, "progressionId", progressionId);
    json::putEnum(j, "resistanceBand", resistanceBand, kResistanceBandValueWire);
    json::put(j, "side", side);
    json::put(j, "repRangeBucket", repRangeBucket);
    return j;
}

} // namespace movara
