#pragma once

#include "models/json.h"

namespace movara {

/// How an ability's volume is spread over several chosen exercise options.
enum class MultipleExerciseVolumeDistributionStrategy { alternating, primaryAndSecondary };

inline constexpr WireName<MultipleExerciseVolumeDistributionStrategy> kMultipleExerciseVolumeDistributionStrategyWire[] = {
    {MultipleExerciseVolumeDistributionStrategy::alternating, "alternating"},
    {MultipleExerciseVolumeDistributionStrategy::primaryAndSecondary, "primaryAndSecondary"},
};

/// Written as its wire text wherever a field table writes it.
inline void to_json(Json &j, MultipleExerciseVolumeDistributionStrategy value)
{
    j = enumToWire(kMultipleExerciseVolumeDistributionStrategyWire, value);
}

} // namespace movara
