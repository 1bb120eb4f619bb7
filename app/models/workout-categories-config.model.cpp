#include "models/workout-categories-config.model.h"

namespace movara {

const json::FieldTable<WorkoutCategoriesConfig> WorkoutCategoriesConfig::kFields = {
    json::field("superCategories", &WorkoutCategoriesConfig::superCategories)};

WorkoutCategoriesConfig WorkoutCategoriesConfig::fromJson(const Json &j)
{
    return json::fromFields<WorkoutCategoriesConfig>(j);
}

Json WorkoutCategoriesConfig::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
