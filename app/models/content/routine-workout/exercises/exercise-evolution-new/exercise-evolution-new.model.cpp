#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-new.model.h"

namespace movara {

const json::FieldTable<ExerciseEvolutionNew> ExerciseEvolutionNew::kFields = {
    json::field("id", &ExerciseEvolutionNew::id),
    json::field("actions", &ExerciseEvolutionNew::actions),
    json::field("when", &ExerciseEvolutionNew::when),
    json::field("isOptional", &ExerciseEvolutionNew::isOptional)};

ExerciseEvolutionNew ExerciseEvolutionNew::fromJson(const Json &j)
{
    return json::fromFields<ExerciseEvolutionNew>(j);
}

Json ExerciseEvolutionNew::toJson() const
{
    return json::toFields(*this);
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
