#include "models/content/routine-workout/exercises/exercise-workout/ftms-workout-data-point.model.h"

namespace movara {

FtmsWorkoutDataPoint FtmsWorkoutDataPoint::fromJson(const Json &j)
{
    FtmsWorkoutDataPoint p;
    if (const auto text = json::optString(j, "timestamp")) {
        p.timestamp = DateTime::parseIso8601(*text);
        if (!p.timestamp)
            throw JsonTypeError("timestamp", "\"" + *text + "\" is not an ISO-8601 date-time");
    }
    p.power = json::optInt(j, "power");
    p.averagePower = json::optInt(j, "averagePower");
    p.cadence = json::optInt(j, "cadence");
    p.averageCadence = json::optInt(j, "averageCadence");
    p.speed = json::optDouble(j, "speed");
    p.averageSpeed = json::optDouble(j, "averageSpeed");
    p.distance = json::optDouble(j, "distance");
    p.totalDistance = json::optDouble(j, "totalDistance");
    p.resistanceLevel = json::optInt(j, "resistanceLevel");
    p.heartRate = json::optInt(j, "heartRate");
    p.metabolicEquivalent = json::optInt(j, "metabolicEquivalent");
    p.elapsedTime = json::optInt(j, "elapsedTime");
    p.remainingTime = json::optInt(j, "remainingTime");
    p.totalEnergy = json::optInt(j, "totalEnergy");
    p.energyPerHour = json::optInt(j, "energyPerHour");
    p.energyPerMinute = json::optInt(j, "energyPerMinute");
    return p;
}

Json FtmsWorkoutDataPoint::toJson() const
{
    Json j = Json::object();
    if (timestamp)
        j["timestamp"] = timestamp->toIso8601();
    json::put(j, "power", power);
    json::put(j, "averagePower", averagePower);
    json::put(j, "cadence", cadence);
    json::put(j, "averageCadence", averageCadence);
    json::put(j, "speed", speed);
    json::put(j, "averageSpeed", averageSpeed);
    json::put(j, "distance", distance);
    json::put(j, "totalDistance", totalDistance);
    json::put(j, "resistanceLevel", resistanceLevel);
    json::put(j, "heartRate", heartRate);
    json::put(j, "metabolicEquivalent", metabolicEquivalent);
    json::put(j, "elapsedTime", elapsedTime);
    json::put(j, "remainingTime", remainingTime);
    json::put(j, "totalEnergy", totalEnergy);
    json::put(j, "energyPerHour", energyPerHour);
    json::put(j, "energyPerMinute", energyPerMinute);
    return j;
}

} // namespace movara
