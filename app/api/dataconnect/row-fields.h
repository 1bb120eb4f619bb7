#pragma once

// Reading the plain fields of a row the generated client wrote back as JSON.

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara::dataconnect {

/// The text under key; none when absent or null.
std::optional<std::string> rowText(const Json &row, const char *key);
/// The timestamp under key in epoch milliseconds; none when absent or null.
std::optional<int64_t> rowMillis(const Json &row, const char *key);

} // namespace movara::dataconnect
