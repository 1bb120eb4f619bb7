#include "utils/handle-exercise-evolutions.h"

#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-new.model.h"
#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-when-new.model.h"
#include "models/content/routine-workout/exercises/exercise-evolution/exercise-evolution-literal.model.h"
#include "models/content/routine-workout/exercises/exercise-evolution/exercise-evolution.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "models/schedule/schedule.model.h"
#include "utils/handle-progression.h"
#include "utils/logging.h"

#include <algorithm>
#include <stdexcept>

namespace movara {

namespace {

/// The progression a goal is about: the one with the id, or the last (hardest) without one; none when the
/// exercise has no progressions or none with that id, and then the sets' progressions are not checked.
const Progression *evolutionProgression(const BaseExerciseWorkout &exercise, const std::optional<std::string> &id)
{
    if (!exercise.progressions || exercise.progressions->empty())
        return nullptr;
    if (!id)
        return exercise.progressions->back().get();
    for (const auto &progression : *exercise.progressions) {
        if (progression && progression->id == *id)
            return progression.get();
    }
    return nullptr;
}

bool evolutionIdFulfilled(const Schedule &schedule, const std::optional<std::string> &id)
{
    const auto &fulfilled = schedule.fulfilledExerciseEvolutionsLiteralIds;
    return id && fulfilled && std::find(fulfilled->begin(), fulfilled->end(), *id) != fulfilled->end();
}

bool evolutionIsApplied(const Schedule &schedule, const std::optional<std::string> &id)
{
    const auto &applied = schedule.appliedExerciseEvolutionIds;
    return id && applied && std::find(applied->begin(), applied->end(), *id) != applied->end();
}

} // namespace

void setFulfilledExerciseEvolutionLiteral(Schedule &schedule, const std::string &literalId)
{
    auto &fulfilled = schedule.fulfilledExerciseEvolutionsLiteralIds;
    if (!fulfilled)
        fulfilled.emplace();
    // Held as a set: an id is recorded once.
    if (std::find(fulfilled->begin(), fulfilled->end(), literalId) == fulfilled->end())
        fulfilled->push_back(literalId);
}

bool checkLiteralFulfilled(BaseExerciseWorkout &exercise, const ExerciseEvolutionLiteral &literal)
{
    if (literal.optionalCondition == true)
        return false;
    const Progression *progression = evolutionProgression(exercise, literal.minProgressionId);
    const std::optional<int64_t> threshold = literal.minReps ? literal.minReps : exercise.getBehavior().maxRepRange;
    const int64_t run = literal.numberOfConsecutiveSetsForProgress.value_or(1);
    return calculateProgressionRecommendation(exercise, exercise.sets, progression, threshold, std::nullopt, run,
                                              std::nullopt)
        == 1;
}

void checkExerciseLiteralsForWorkout(Workout &workout, Schedule &schedule)
{
    for (BaseExerciseWorkout *exercise : workout.getCurrentBaseExercises()) {
        if (!exercise->exerciseEvolutionLiterals)
            continue;
        for (const ExerciseEvolutionLiteral &literal : *exercise->exerciseEvolutionLiterals) {
            if (checkLiteralFulfilled(*exercise, literal))
                setFulfilledExerciseEvolutionLiteral(schedule, literal.id);
        }
    }
}

bool hasFulfilledExerciseEvolution(const ExerciseEvolution &evolution, const Schedule &schedule)
{
    if (!schedule.appliedExerciseEvolutionIds || evolutionIsApplied(schedule, evolution.id))
        return false;
    const std::string op = evolution.whenLogicOperator.value_or("");
    if (op != "and" && op != "or")
        throw std::runtime_error("Unknown logic operator " + op);
    if (!evolution.whenLiteralIds)
        return false;
    const auto &ids = *evolution.whenLiteralIds;
    const auto met = [&schedule](const std::string &id) { return evolutionIdFulfilled(schedule, id); };
    return op == "and" ? std::all_of(ids.begin(), ids.end(), met) : std::any_of(ids.begin(), ids.end(), met);
}

bool checkEvolutionWhenConditionFulfilled(BaseExerciseWorkout &exercise, const ExerciseEvolutionWhenNew &condition,
                                          const Schedule &schedule)
{
    if (!condition.exerciseId || exercise.id != *condition.exerciseId || !schedule.currentExercises)
        return false;
    const Progression *progression = evolutionProgression(exercise, condition.progressionId);
    const ExerciseBehavior behavior = exercise.getBehavior();
    const std::optional<int64_t> threshold = behavior.goal ? behavior.goal : behavior.maxRepRange;
    const int64_t run = behavior.numberOfSetsForProgress.value_or(1);
    return calculateProgressionRecommendation(exercise, exercise.sets, progression, threshold, std::nullopt, run,
                                              std::nullopt)
        == 1;
}

void checkEvolutionConditionsForWorkout(Schedule &schedule, Workout &workout)
{
    if (!schedule.evolutions)
        return;
    for (BaseExerciseWorkout *exercise : workout.getCurrentBaseExercises()) {
        for (const ExerciseEvolutionNew &evolution : *schedule.evolutions) {
            if (!evolution.when)
                continue;
            for (const ExerciseEvolutionWhenNew &condition : *evolution.when) {
                if (!checkEvolutionWhenConditionFulfilled(*exercise, condition, schedule))
                    continue;
                if (!condition.id)
                    throw std::runtime_error("Condition id is null");
                setFulfilledExerciseEvolutionLiteral(schedule, *condition.id);
            }
        }
    }
}

bool checkEvolutionConditions(const Schedule &schedule, const ExerciseEvolutionNew &evolution)
{
    if (!evolution.when)
        return false;
    return std::all_of(evolution.when->begin(), evolution.when->end(), [&schedule](const ExerciseEvolutionWhenNew &condition) {
        return evolutionIdFulfilled(schedule, condition.id);
    });
}

std::vector<ExerciseEvolutionNew> getFulfilledExerciseEvolutionNew(const Schedule &schedule)
{
    std::vector<ExerciseEvolutionNew> fulfilled;
    if (!schedule.evolutions || !schedule.appliedExerciseEvolutionIds)
        return fulfilled;
    for (const ExerciseEvolutionNew &evolution : *schedule.evolutions) {
        if (!evolutionIsApplied(schedule, evolution.id) && checkEvolutionConditions(schedule, evolution))
            fulfilled.push_back(evolution);
    }
    return fulfilled;
}

void updateScheduleEvolutions(Schedule &schedule, Workout &workout)
{
    try {
        checkExerciseLiteralsForWorkout(workout, schedule);
    } catch (const std::exception &error) {
        log().severe("Error checking exercise literals for workout " + workout.id + " " + error.what());
    }
    try {
        checkEvolutionConditionsForWorkout(schedule, workout);
    } catch (const std::exception &error) {
        log().severe("Error checking exercise literals for workout " + workout.id + " " + error.what());
    }
}

} // namespace movara
