#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>

namespace movara::lecture {

/// The stored times of lectures, presets, progressions, exercises and groups: an integer as it is, an ISO-8601
/// text, or a serialised document timestamp ({"_seconds": n} or {"seconds": n} with an integer n) as n
/// times 1000. Anything else, a real number included, gives none. Never fails.
std::optional<int64_t> timestampFromJson(const Json *value);

} // namespace movara::lecture
