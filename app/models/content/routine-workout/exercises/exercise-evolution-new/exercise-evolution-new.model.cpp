#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-new.model.h"

namespace movara {

ExerciseEvolutionNew ExerciseEvolutionNew::fromJson(const Json &j)
{
    ExerciseEvolutionNew e;
    e.id = json::optString(j, "id");
    e.actions = json::optList<ExerciseEvolutionActionNew>(j, "actions");
    e.when = json::optList<ExerciseEvolutionWhenNew>(j, "when");
    e.isOptional = json::optBool(j, "isOptional");
    return e;
}

Json ExerciseEvolutionNew::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::putList(j, "actions", actions);
    json::putList(j, "when", when);
    json::put(j, "isOptional", isOptional);
    return j;
}

std::string ExerciseEvolutionNew::whenConditionExplanation() const
{
    std::vector<std::string> phrases;
    if (when)
        for (const auto &condition : *when)
            if (condition.whenExplanation)
                phrases.push_back(*condition.whenExplanation);
    if (phrases.empty())
        return "";
    std::string out = phrases.front();
    for (size_t i = 1; i + 1 < phrases.size(); ++i)
        out += ", " + phrases[i];
    if (phrases.size() > 1)
        out += " and " + phrases.back();
    return out;
}

} // namespace movara
