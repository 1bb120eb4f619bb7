#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>

namespace movara::mlcapture {

/// A stored moment of a capture session or clip, in epoch milliseconds. The document store keeps every
/// timestamp, its own server time included, as an integer of epoch milliseconds, so that form is read as the
/// moment and is what writers store; an ISO-8601 text is read as well. Anything else (reals, objects, lists)
/// reads as none and never fails the record.
std::optional<int64_t> timestampFromJson(const Json *value);

} // namespace movara::mlcapture
