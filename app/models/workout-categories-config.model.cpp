#include "models/workout-categories-config.model.h"

namespace movara {

WorkoutCategoriesConfig WorkoutCategoriesConfig::fromJson(const Json &j)
{
    return WorkoutCategoriesConfig{json::optList<WorkoutSuperCategory>(j, "superCategories")};
}

Json WorkoutCategoriesConfig::toJson() const
{
    Json j = Json::object();
    json::putList(j, "superCategories", superCategories);
    return j;
}

} // namespace movara
