#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace movara {

/// Parses an ISO-8601 date or date-time ("2024-01-01", "20240101", "2024-01-01T10:00:00.123Z",
/// "2024-01-01 10:00+02:00") into milliseconds since the Unix epoch, fractions of a millisecond dropped
/// toward the past. A text without a zone is local time. None when the text is not such a date.
std::optional<int64_t> parseIsoDateTimeMs(std::string_view text);

} // namespace movara
