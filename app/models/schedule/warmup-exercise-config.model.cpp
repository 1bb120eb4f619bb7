#include "models/schedule/warmup-exercise-config.model.h"

namespace movara {

const json::FieldTable<WarmupExerciseConfig> WarmupExerciseConfig::kFields = {
    json::field("id", &WarmupExerciseConfig::id),
    json::field("name", &WarmupExerciseConfig::name),
    json::field("description", &WarmupExerciseConfig::description),
    json::field("selectedOptions", &WarmupExerciseConfig::selectedOptions),
    json::field("exercises", &WarmupExerciseConfig::exercises)};

WarmupExerciseConfig WarmupExerciseConfig::fromJson(const Json &j)
{
    return json::fromFields<WarmupExerciseConfig>(j);
}

Json WarmupExerciseConfig::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
