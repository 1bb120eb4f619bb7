#include "models/workout-category.model.h"

namespace movara {

const json::FieldTable<WorkoutCategory> WorkoutCategory::kFields = {
    json::field("id", &WorkoutCategory::id),
    json::field("name", &WorkoutCategory::name),
    json::field("tileImage", &WorkoutCategory::tileImage),
    json::field("routineIds", &WorkoutCategory::routineIds)};

WorkoutCategory WorkoutCategory::fromJson(const Json &j)
{
    return json::fromFields<WorkoutCategory>(j);
}

Json WorkoutCategory::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
