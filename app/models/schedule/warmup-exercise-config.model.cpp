#include "models/schedule/warmup-exercise-config.model.h"

namespace movara {

WarmupExerciseConfig WarmupExerciseConfig::fromJson(const Json &j)
{
    WarmupExerciseConfig w;
    w.id = json::optString(j, "id");
    w.name = json::optString(j, "name");
    w.description = json::optString(j, "description");
    w.selectedOptions = json::optStringList(j, "selectedOptions");
    w.exercises = json::optList<SupersetExerciseRoutine>(j, "exercises");
    return w;
}

Json WarmupExerciseConfig::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "name", name);
    json::put(j, "description", description);
    json::put(j, "selectedOptions", selectedOptions);
    json::putList(j, "exercises", exercises);
    return j;
}

} // namespace movara
