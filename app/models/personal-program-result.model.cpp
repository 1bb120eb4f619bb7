#include "models/personal-program-result.model.h"

#include "models/content/routine-workout/exercises/exercise-status/exercise-preference-status.model.h"

namespace movara {

PersonalProgramResult PersonalProgramResult::fromJson(const Json &j)
{
    PersonalProgramResult r;
    r.schedule = json::optJsonObject(j, "schedule");
    r.initialExerciseEvolutionIds = json::optStringList(j, "initialExerciseEvolutionIds");
    r.evolutions = json::optList<ExerciseEvolutionNew>(j, "evolutions");
    if (const Json *exercises = json::optObject(j, "currentExercises")) {
        auto &map = r.currentExercises.emplace();
        for (const auto &[key, value] : exercises->items()) {
            if (!value.is_object())
                throw JsonTypeError("currentExercises", std::string("expected an object, found ") + value.type_name());
            // The reader runs the field and attachment migrations itself.
            map.emplace_back(key, BaseExerciseRoutine::fromJson(value));
        }
    }
    r.evolutionCategories = json::optList<EvolutionCategory>(j, "evolutionCategories");
    r.questionnaire = json::optJsonObject(j, "questionnaire");

    // Checked for their form only; the program-creation routines take them from the schedule.
    json::optRecord<ExercisePreferenceStatus>(j, "exercisePreferenceStatus");
    json::optList<ExercisePreset>(j, "initialExercises");
    json::optStringList(j, "currentExerciseIds");
    json::optJsonObject(j, "chatResult");
    return r;
}

} // namespace movara
