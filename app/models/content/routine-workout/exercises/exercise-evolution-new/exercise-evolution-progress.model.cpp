#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-progress.model.h"

namespace movara {

ExerciseEvolutionProgress ExerciseEvolutionProgress::fromJson(const Json &j)
{
    ExerciseEvolutionProgress p;
    p.id = json::optString(j, "id");
    p.progressPercentage = json::optDouble(j, "progressPercentage");
    p.goalDescription = json::optString(j, "goalDescription");
    p.progressionStatuses.reset();
    if (const Json *statuses = json::optObject(j, "progressionStatuses")) {
        p.progressionStatuses.emplace();
        for (const auto &[key, value] : statuses->items()) {
            if (!value.is_object())
                throw JsonTypeError("progressionStatuses", std::string("expected an object, found ") + value.type_name());
            p.progressionStatuses->emplace_back(key, ProgressionEvolutionProgress::fromJson(value));
        }
    }
    return p;
}

Json ExerciseEvolutionProgress::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "progressPercentage", progressPercentage);
    json::put(j, "goalDescription", goalDescription);
    if (progressionStatuses) {
        Json statuses = Json::object();
        for (const auto &[key, value] : *progressionStatuses)
            statuses[key] = value.toJson();
        j["progressionStatuses"] = std::move(statuses);
    }
    return j;
}

} // namespace movara
