#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>

namespace movara::json {

/// The stored times of routines, workouts, behaviours and mistakes: any number truncated toward zero, or an
/// ISO-8601 text; anything else (an object, a list, a boolean, an unparsable text) gives none. Never fails.
std::optional<int64_t> timestampFromJson(const Json *value);

} // namespace movara::json
