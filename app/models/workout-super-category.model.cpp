#include "models/workout-super-category.model.h"

namespace movara {

const json::FieldTable<WorkoutSuperCategory> WorkoutSuperCategory::kFields = {
    json::field("id", &WorkoutSuperCategory::id),
    json::field("name", &WorkoutSuperCategory::name),
    json::field("categories", &WorkoutSuperCategory::categories)};

WorkoutSuperCategory WorkoutSuperCategory::fromJson(const Json &j)
{
    return json::fromFields<WorkoutSuperCategory>(j);
}

Json WorkoutSuperCategory::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
