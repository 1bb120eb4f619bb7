#pragma once

#include "models/json.h"

#include <string_view>

namespace movara {

/// The kind of a workout; an unknown or missing stored value reads as SETS_AND_REPS.
enum class WorkoutType { SETS_AND_REPS, CIRCUIT, CARDIO, FOLLOW_ALONG };

inline constexpr WireName<WorkoutType> kWorkoutTypeWire[] = {
    {WorkoutType::SETS_AND_REPS, "SETS_AND_REPS"},
    {WorkoutType::CIRCUIT, "CIRCUIT"},
    {WorkoutType::CARDIO, "CARDIO"},
    {WorkoutType::FOLLOW_ALONG, "FOLLOW_ALONG"},
};

inline WorkoutType workoutTypeFromJson(const Json &j, std::string_view key)
{
    const Json *value = json::find(j, key);
    if (!value || !value->is_string())
        return WorkoutType::SETS_AND_REPS;
    return enumFromWire(kWorkoutTypeWire, value->get_ref<const std::string &>()).value_or(WorkoutType::SETS_AND_REPS);
}

} // namespace movara
