#include "models/workout-super-category.model.h"

namespace movara {

WorkoutSuperCategory WorkoutSuperCategory::fromJson(const Json &j)
{
    WorkoutSuperCategory c;
    c.id = json::optInt(j, "id");
    c.name = json::optString(j, "name");
    c.categories = json::optList<WorkoutCategory>(j, "categories");
    return c;
}

Json WorkoutSuperCategory::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "name", name);
    json::putList(j, "categories", categories);
    return j;
}

} // namespace movara
