#include "models/content/routine-workout/exercises/exercise-meta/exercise-prescription.model.h"

namespace movara {

const json::FieldTable<ExercisePrescription> ExercisePrescription::kFields = {
    json::field("id", &ExercisePrescription::id),
    json::field("name", &ExercisePrescription::name),
    json::field("description", &ExercisePrescription::description),
    json::field("rest", &ExercisePrescription::rest),
    json::field("behavior", &ExercisePrescription::behavior),
    json::field("dynamicBehavior", &ExercisePrescription::dynamicBehavior),
    json::field("staticBehavior", &ExercisePrescription::staticBehavior)};

ExercisePrescription ExercisePrescription::fromJson(const Json &j)
{
    return json::fromFields<ExercisePrescription>(j);
}

Json ExercisePrescription::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
