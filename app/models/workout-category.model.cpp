#include "models/workout-category.model.h"

namespace movara {

WorkoutCategory WorkoutCategory::fromJson(const Json &j)
{
    WorkoutCategory c;
    c.id = json::optInt(j, "id");
    c.name = json::optString(j, "name");
    c.tileImage = json::optString(j, "tileImage");
    c.routineIds = json::optStringList(j, "routineIds");
    return c;
}

Json WorkoutCategory::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "name", name);
    json::put(j, "tileImage", tileImage);
    json::put(j, "routineIds", routineIds);
    return j;
}

} // namespace movara
