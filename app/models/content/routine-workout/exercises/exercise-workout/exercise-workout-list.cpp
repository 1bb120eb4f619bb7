#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout-list.h"

#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/emom-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/rep-challenge-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/time-challenge-exercise-workout.model.h"
#include "models/services/model-services.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace movara {

namespace {

using Reader = ValuePtr<ExerciseWorkout> (*)(const Json &);

template <typename Kind> ValuePtr<ExerciseWorkout> readAs(const Json &j)
{
    return Kind::fromJson(j);
}

struct KindEntry {
    const char *discriminator;
    const std::type_info &kind;
    Reader read;
};

// In the order an exercise is matched against; only the exact kind matches, never a subclass.
const KindEntry kKinds[] = {
    {"BASE_EXERCISE", typeid(BaseExerciseWorkout), &readAs<BaseExerciseWorkout>},
    {"EMOM_TYPE", typeid(EmomExerciseWorkout), &readAs<EmomExerciseWorkout>},
    {"SUPERSET_EXERCISE", typeid(SupersetExerciseWorkout), &readAs<SupersetExerciseWorkout>},
    {"ALTERNATIVES_EXERCISE", typeid(AlternativesExerciseWorkout), &readAs<AlternativesExerciseWorkout>},
    {"TIME_CHALLENGE_TYPE", typeid(TimeChallengeExerciseWorkout), &readAs<TimeChallengeExerciseWorkout>},
    {"REP_CHALLENGE_TYPE", typeid(RepChallengeExerciseWorkout), &readAs<RepChallengeExerciseWorkout>},
};

const KindEntry *entryFor(const Json *type)
{
    if (!type || !type->is_string())
        return nullptr;
    for (const KindEntry &entry : kKinds)
        if (type->get_ref<const std::string &>() == entry.discriminator)
            return &entry;
    return nullptr;
}

} // namespace

ValuePtr<ExerciseWorkout> exerciseFromJsonWorkout(const Json &j)
{
    if (j.is_null())
        return {};
    const Json *type = j.is_object() ? json::find(j, "type") : nullptr;
    if (const KindEntry *entry = entryFor(type)) {
        try {
            return entry->read(j);
        } catch (const std::exception &e) {
            services::logSevere(std::string("Error converting exercise from json: ") + e.what(), e.what());
            return {};
        }
    }
    try {
        return BaseExerciseWorkout::fromJson(j);
    } catch (const std::exception &e) {
        services::logSevere("Exercise type " + json::logText(type) + " not supported", e.what());
        return {};
    }
}

ExerciseWorkoutList exercisesFromJsonWorkout(const Json &list)
{
    if (!list.is_array())
        throw JsonTypeError("exercises", std::string("expected an array, found ") + list.type_name());
    ExerciseWorkoutList out;
    for (const Json &element : list) {
        if (!element.is_object() && !element.is_null())
            throw JsonTypeError("exercises", std::string("expected a list of objects, found an element of ")
                                    + element.type_name());
        if (auto exercise = exerciseFromJsonWorkout(element))
            out.push_back(std::move(exercise));
    }
    return out;
}

ExerciseWorkoutList requiredExerciseWorkoutList(const Json &j, std::string_view key)
{
    const Json *list = json::optArray(j, key);
    if (!list)
        throw JsonTypeError(std::string(key), "required key is missing");
    json::NestingGuard guard(key);
    return exercisesFromJsonWorkout(*list);
}

Json exerciseToJsonWorkout(const ExerciseWorkout &exercise)
{
    for (const KindEntry &entry : kKinds)
        if (typeid(exercise) == entry.kind)
            return Exercise::withKindDiscriminator(exercise.toJson(), entry.discriminator);
    throw std::invalid_argument("Can't convert exercise to json because it's type is not supported");
}

Json exercisesToJsonWorkout(const ExerciseWorkoutList &exercises)
{
    Json out = Json::array();
    for (const auto &exercise : exercises)
        out.push_back(exerciseToJsonWorkout(*exercise));
    return out;
}

} // namespace movara
