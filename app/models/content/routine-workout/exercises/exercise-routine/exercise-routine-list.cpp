#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"

#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/emom-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/rep-challenge-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/time-challenge-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/services/model-services.h"
#include "models/unique-id.h"

#include <exception>

namespace movara {

namespace {

std::string textOf(const Json &j, const char *key)
{
    const auto it = j.find(key);
    return json::logText(it == j.end() ? nullptr : &*it);
}

const char *discriminatorOf(const ExerciseRoutine &exercise)
{
    if (dynamic_cast<const SupersetExerciseRoutine *>(&exercise))
        return "SUPERSET_EXERCISE";
    if (dynamic_cast<const AlternativesExerciseRoutine *>(&exercise))
        return "ALTERNATIVES_EXERCISE";
    if (dynamic_cast<const RepChallengeExerciseRoutine *>(&exercise))
        return "REP_CHALLENGE_TYPE";
    if (dynamic_cast<const TimeChallengeExerciseRoutine *>(&exercise))
        return "TIME_CHALLENGE_TYPE";
    if (dynamic_cast<const EmomExerciseRoutine *>(&exercise))
        return "EMOM_TYPE";
    if (dynamic_cast<const BaseExerciseRoutine *>(&exercise))
        return "BASE_EXERCISE";
    return nullptr;
}

ExerciseRoutine *searchTransformations(const std::optional<std::vector<ExerciseTransformation>> &transformations,
                                       const ExerciseRoutineTest &test)
{
    if (!transformations)
        return nullptr;
    for (const auto &transformation : *transformations) {
        if (!transformation.actions)
            continue;
        for (const auto &action : *transformation.actions)
            if (action.exercise)
                if (auto *found = findExerciseRoutine(*action.exercise, test))
                    return found;
    }
    return nullptr;
}

template <typename Group> ExerciseRoutine *searchGroup(Group &group, const ExerciseRoutineTest &test)
{
    for (auto &member : group.exercises)
        if (auto *found = findExerciseRoutine(*member, test))
            return found;
    return searchTransformations(group.exerciseTransformations, test);
}

} // namespace

ValuePtr<ExerciseRoutine> exerciseFromJson(const Json &j)
{
    const Json *typeValue = json::find(j, "type");
    const std::string type = typeValue && typeValue->is_string() ? typeValue->get<std::string>() : std::string();
    if (type == "BASE_EXERCISE" || type == "BASE_EXERCISE_TYPE")
        return BaseExerciseRoutine::fromJson(j);
    if (type == "SUPERSET_EXERCISE" || type == "SUPERSET_EXERCISE_TYPE")
        return SupersetExerciseRoutine::fromJson(j);
    if (type == "ALTERNATIVES_EXERCISE")
        return AlternativesExerciseRoutine::fromJson(j);
    if (type == "REP_CHALLENGE_TYPE")
        return RepChallengeExerciseRoutine::fromJson(j);
    if (type == "TIME_CHALLENGE_TYPE")
        return TimeChallengeExerciseRoutine::fromJson(j);
    if (type == "EMOM_TYPE")
        return EmomExerciseRoutine::fromJson(j);
    try {
        return BaseExerciseRoutine::fromJson(j);
    } catch (const std::exception &e) {
        services::logSevere("Could not create an Exercise Object from the json of the routine. Type: " + json::logText(typeValue)
                                + " " + j.dump(),
                            e.what());
        return {};
    }
}

std::optional<ExerciseRoutineList> exercisesFromJsonNull(const Json *value)
{
    if (!value || value->is_null())
        return std::nullopt;
    if (!value->is_array())
        throw JsonTypeError("exercises", std::string("expected an array, found ") + value->type_name());
    // Every way one exercise holds others (group members, alternative exercises) passes through here, so the
    // depth is bounded here and not by each kind that holds a list.
    json::NestingGuard guard("exercises");
    try {
        ExerciseRoutineList out;
        for (const Json &stored : *value) {
            if (!stored.is_object())
                continue;
            const Json *element = &stored;
            Json withId;
            if (!json::find(stored, "id")) {
                withId = stored;
                const std::string id = generateUniqueId();
                withId["id"] = id;
                element = &withId;
                services::logWarning("exercisesFromJsonNull: exercise missing id (type=" + textOf(stored, "type")
                                     + ", name=" + textOf(stored, "name") + "). Falling back to generated id=" + id);
            }
            try {
                auto exercise = exerciseFromJson(*element);
                if (!exercise)
                    throw JsonTypeError("exercises", "the exercise could not be read");
                out.push_back(std::move(exercise));
            } catch (const std::exception &e) {
                std::string missing;
                for (const char *key : {"id", "name"})
                    if (!json::find(stored, key))
                        missing += std::string(missing.empty() ? "" : ", ") + key;
                services::logSevere("exercisesFromJsonNull failed to parse exercise. type=" + textOf(stored, "type")
                                        + " missingFields=[" + missing + "] exerciseJson=" + stored.dump(),
                                    e.what());
                throw;
            }
        }
        return out;
    } catch (const std::exception &e) {
        services::logSevere(std::string("Error ") + e.what(), e.what());
        throw;
    }
}

ExerciseRoutineList requiredExerciseList(const Json &j, std::string_view key)
{
    const Json *list = json::optArray(j, key);
    if (!list)
        throw JsonTypeError(std::string(key), "required key is missing");
    return *exercisesFromJsonNull(list);
}

std::optional<Json> exerciseToJson(const ExerciseRoutine *exercise)
{
    if (!exercise)
        return std::nullopt;
    const char *discriminator = discriminatorOf(*exercise);
    if (!discriminator)
        return std::nullopt;
    return Exercise::withKindDiscriminator(exercise->toJson(), discriminator);
}

Json exercisesToJsonNull(const ExerciseRoutineList &exercises)
{
    Json out = Json::array();
    for (const auto &exercise : exercises) {
        try {
            out.push_back(exerciseToJson(exercise.get()).value_or(Json()));
        } catch (const std::exception &e) {
            services::logSevere(std::string("Error ") + e.what(), e.what());
            out.push_back(nullptr);
        }
    }
    return out;
}

std::optional<Json> exercisesToJsonNull(const std::optional<ExerciseRoutineList> &exercises)
{
    if (!exercises)
        return std::nullopt;
    return exercisesToJsonNull(*exercises);
}

ExerciseRoutine *findExerciseRoutine(ExerciseRoutine &exercise, const ExerciseRoutineTest &test)
{
    if (test(exercise))
        return &exercise;
    if (auto *base = dynamic_cast<BaseExerciseRoutine *>(&exercise))
        return searchTransformations(base->exerciseTransformations, test);
    if (auto *alternatives = dynamic_cast<AlternativesExerciseRoutine *>(&exercise))
        return searchGroup(*alternatives, test);
    if (auto *superset = dynamic_cast<SupersetExerciseRoutine *>(&exercise))
        return searchGroup(*superset, test);
    return nullptr;
}

ExerciseRoutine *getExerciseRoutineFirstWhere(const ExerciseRoutineList &exercises, const ExerciseRoutineTest &test)
{
    for (const auto &exercise : exercises)
        if (auto *found = findExerciseRoutine(*exercise, test))
            return found;
    return nullptr;
}

} // namespace movara
