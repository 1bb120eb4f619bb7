#include "models/content/routine-workout/exercises/exercise-workout/ftms-workout-data-point.model.h"

namespace movara {

const json::FieldTable<FtmsWorkoutDataPoint> FtmsWorkoutDataPoint::kFields = {
    json::field("power", &FtmsWorkoutDataPoint::power),
    json::field("averagePower", &FtmsWorkoutDataPoint::averagePower),
    json::field("cadence", &FtmsWorkoutDataPoint::cadence),
    json::field("averageCadence", &FtmsWorkoutDataPoint::averageCadence),
    json::field("speed", &FtmsWorkoutDataPoint::speed),
    json::field("averageSpeed", &FtmsWorkoutDataPoint::averageSpeed),
    json::field("distance", &FtmsWorkoutDataPoint::distance),
    json::field("totalDistance", &FtmsWorkoutDataPoint::totalDistance),
    json::field("resistanceLevel", &FtmsWorkoutDataPoint::resistanceLevel),
    json::field("heartRate", &FtmsWorkoutDataPoint::heartRate),
    json::field("metabolicEquivalent", &FtmsWorkoutDataPoint::metabolicEquivalent),
    json::field("elapsedTime", &FtmsWorkoutDataPoint::elapsedTime),
    json::field("remainingTime", &FtmsWorkoutDataPoint::remainingTime),
    json::field("totalEnergy", &FtmsWorkoutDataPoint::totalEnergy),
    json::field("energyPerHour", &FtmsWorkoutDataPoint::energyPerHour),
    json::field("energyPerMinute", &FtmsWorkoutDataPoint::energyPerMinute)};

FtmsWorkoutDataPoint FtmsWorkoutDataPoint::fromJson(const Json &j)
{
    FtmsWorkoutDataPoint p;
    if (const auto text = json::optString(j, "timestamp")) {
        p.timestamp = DateTime::parseIso8601(*text);
        if (!p.timestamp)
            throw JsonTypeError("timestamp", "\"" + *text + "\" is not an ISO-8601 date-time");
    }
    json::readFields(j, p, kFields);
    return p;
}

Json FtmsWorkoutDataPoint::toJson() const
{
    Json j = Json::object();
    if (timestamp)
        j["timestamp"] = timestamp->toIso8601();
    json::writeFields(j, *this, kFields);
    return j;
}

} // namespace movara
