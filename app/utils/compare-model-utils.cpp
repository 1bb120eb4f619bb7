#include "utils/compare-model-utils.h"

#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout-list.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/content/routine-workout/workout.model.h"

#include <array>
#include <charconv>
#include <initializer_list>
#include <string_view>

namespace movara {

namespace {

void appendNumber(std::string &out, double number)
{
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    const std::string_view text(buffer.data(), error == std::errc() ? static_cast<size_t>(end - buffer.data()) : 0);
    out += text;
    // A real stays a real in its text: 5.0 is not the whole number 5.
    if (text.find_first_not_of("-0123456789") == std::string_view::npos)
        out += ".0";
}

template <typename Integer> void appendInteger(std::string &out, Integer number)
{
    std::array<char, 24> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    if (error == std::errc())
        out.append(buffer.data(), end);
}

void appendTextForm(std::string &out, const Json &value)
{
    switch (value.type()) {
    case Json::value_t::object: {
        out += '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first)
                out += ", ";
            first = false;
            out += it.key();
            out += ": ";
            appendTextForm(out, it.value());
        }
        out += '}';
        return;
    }
    case Json::value_t::array: {
        out += '[';
        bool first = true;
        for (const Json &element : value) {
            if (!first)
                out += ", ";
            first = false;
            appendTextForm(out, element);
        }
        out += ']';
        return;
    }
    case Json::value_t::string:
        out += value.get_ref<const std::string &>();
        return;
    case Json::value_t::boolean:
        out += value.get<bool>() ? "true" : "false";
        return;
    case Json::value_t::number_integer:
        appendInteger(out, value.get<int64_t>());
        return;
    case Json::value_t::number_unsigned:
        appendInteger(out, value.get<uint64_t>());
        return;
    case Json::value_t::number_float:
        appendNumber(out, value.get<double>());
        return;
    default:
        out += "null";
        return;
    }
}

std::string textWithout(Json json, std::initializer_list<const char *> removed)
{
    if (json.is_object()) {
        for (const char *key : removed)
            json.erase(key);
    }
    return jsonTextForm(json);
}

constexpr std::initializer_list<const char *> kIdentityAndOwnerKeys = {
    "id", "exerciseStatusGroupId", "creatorUid", "originalCreatorUid", "originalId", "creatorUsername"};

Json planJson(const ExerciseRoutine &exercise)
{
    return exerciseToJson(&exercise).value_or(Json());
}

} // namespace

std::string jsonTextForm(const Json &value)
{
    std::string out;
    out.reserve(256);
    appendTextForm(out, value);
    return out;
}

bool isSameRoutine(const Routine &a, const Routine &b)
{
    // The stored duration is worked out from the exercises whenever somebody asks for it (a save, a page
    // showing it), so it tells nothing the exercises do not.
    const auto text = [](const Routine &routine) {
        Json json = routine.toJson();
        json.erase("calculatedDuration");
        return textWithout(std::move(json), kIdentityAndOwnerKeys);
    };
    return text(a) == text(b);
}

bool isSameWorkout(const Workout &a, const Workout &b)
{
    return textWithout(a.toJson(), kIdentityAndOwnerKeys) == textWithout(b.toJson(), kIdentityAndOwnerKeys);
}

bool hasChangesInExercises(const Routine &a, const Routine &b)
{
    const auto exercisesText = [](const Routine &routine) {
        const Json written = routine.toJson();
        const auto found = written.find("exercises");
        return jsonTextForm(found == written.end() ? Json() : *found);
    };
    return exercisesText(a) != exercisesText(b);
}

bool isSameBaseExercise(const BaseExerciseRoutine &a, const BaseExerciseRoutine &b)
{
    return textWithout(planJson(a), {"id", "exerciseStatusId"}) == textWithout(planJson(b), {"id", "exerciseStatusId"});
}

bool isSameBaseExercise(const BaseExerciseWorkout &a, const BaseExerciseWorkout &b)
{
    return textWithout(exerciseToJsonWorkout(a), {"id", "exerciseStatusId"})
           == textWithout(exerciseToJsonWorkout(b), {"id", "exerciseStatusId"});
}

bool isSameSupersetExercise(const SupersetExerciseRoutine &a, const SupersetExerciseRoutine &b)
{
    return textWithout(planJson(a), {"id"}) == textWithout(planJson(b), {"id"});
}

bool isSameSupersetExercise(const SupersetExerciseWorkout &a, const SupersetExerciseWorkout &b)
{
    return textWithout(exerciseToJsonWorkout(a), {"id"}) == textWithout(exerciseToJsonWorkout(b), {"id"});
}

bool isSameAlternativesExercise(const AlternativesExerciseRoutine &a, const AlternativesExerciseRoutine &b)
{
    return textWithout(planJson(a), {"id"}) == textWithout(planJson(b), {"id"});
}

bool isSameAlternativesExercise(const AlternativesExerciseWorkout &a, const AlternativesExerciseWorkout &b)
{
    return textWithout(exerciseToJsonWorkout(a), {"id"}) == textWithout(exerciseToJsonWorkout(b), {"id"});
}

bool isSamePreset(const ExercisePreset &a, const ExercisePreset &b)
{
    return jsonTextForm(a.toJson()) == jsonTextForm(b.toJson());
}

} // namespace movara
