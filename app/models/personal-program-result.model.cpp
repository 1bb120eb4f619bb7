#include "models/personal-program-result.model.h"

#include "models/content/routine-workout/exercises/exercise-status/exercise-preference-status.model.h"

namespace movara {

PersonalProgramResult PersonalProgramResult::fromJson(const Json &j)
{
    PersonalProgramResult r;
    if (const Json *schedule = json::optObject(j, "schedule"))
        r.schedule = SequentialSchedule::fromJson(*schedule);
    r.initialExerciseEvolutionIds = json::optStringList(j, "initialExerciseEvolutionIds");
    r.evolutions = json::optList<ExerciseEvolutionNew>(j, "evolutions");
    // The exercise reader runs the field and attachment migrations itself.
    r.currentExercises = json::optRecordMap<BaseExerciseRoutine>(j, "currentExercises");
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
