#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace movara::backend::dataconnect {

/// RFC 3339 in UTC with milliseconds, the form every stored timestamp has, so that text order is time order.
std::string timestampText(int64_t epochMs);

/// The instant of an RFC 3339 text ("2024-05-01T10:00:00.5+02:00"), in milliseconds since the epoch, the
/// fraction cut to whole milliseconds; none when the text is no such instant or a field is out of range.
std::optional<int64_t> epochMillisOf(std::string_view text);

} // namespace movara::backend::dataconnect
