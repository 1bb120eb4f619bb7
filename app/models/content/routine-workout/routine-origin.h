#pragma once

#include "models/json.h"

namespace movara {

/// How a routine came to the user.
enum class RoutineOrigin { generated, manual, onDemand };

inline constexpr WireName<RoutineOrigin> kRoutineOriginWire[] = {
    {RoutineOrigin::generated, "generated"},
    {RoutineOrigin::manual, "manual"},
    {RoutineOrigin::onDemand, "OnDemand"},
};

} // namespace movara
