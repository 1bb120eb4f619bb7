#pragma once

#include <QString>

#include <cstdint>

namespace movara {

/// How long ago a moment was, in whole units rounded towards zero: "Just now" below a minute (and for a
/// moment in the future), then minutes, hours and days ("59m ago", "1d ago"), and from seven days on the
/// date as "dd.MM.yyyy" in local time.
QString formatTimeAgo(int64_t nowMs, int64_t thenMs);

} // namespace movara
