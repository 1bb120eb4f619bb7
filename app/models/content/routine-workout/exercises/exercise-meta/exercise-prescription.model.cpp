#include "models/content/routine-workout/exercises/exercise-meta/exercise-prescription.model.h"

namespace movara {

ExercisePrescription ExercisePrescription::fromJson(const Json &j)
{
    ExercisePrescription p;
    p.id = json::optString(j, "id");
    p.name = json::optString(j, "name");
    p.description = json::optString(j, "description");
    p.rest = json::optInt(j, "rest");
    p.behavior = json::optRecord<ExerciseBehavior>(j, "behavior");
    p.dynamicBehavior = json::optRecord<ExerciseBehavior>(j, "dynamicBehavior");
    p.staticBehavior = json::optRecord<ExerciseBehavior>(j, "staticBehavior");
    return p;
}

Json ExercisePrescription::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "name", name);
    json::put(j, "description", description);
    json::put(j, "rest", rest);
    json::putRecord(j, "behavior", behavior);
    json::putRecord(j, "dynamicBehavior", dynamicBehavior);
    json::putRecord(j, "staticBehavior", staticBehavior);
    return j;
}

} // namespace movara
