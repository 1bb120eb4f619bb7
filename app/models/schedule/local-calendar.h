#pragma once

#include <cstdint>

namespace movara::localCalendar {

// Day arithmetic on the device's local calendar. Days are counted as calendar dates, not as 24-hour periods,
// so a daylight-saving change never moves a day. Instants are epoch milliseconds.

/// The local midnight that begins the calendar day of the instant.
int64_t startOfDay(int64_t ms);
/// The same wall-clock time the given number of calendar days later (earlier when negative).
int64_t addDays(int64_t ms, int64_t days);
/// Calendar days from the local date of `fromMs` to the local date of `toMs`; negative when `toMs` lies on an
/// earlier date.
int64_t daysBetween(int64_t fromMs, int64_t toMs);
/// The local weekday of the instant: 0 for Monday to 6 for Sunday.
int weekday(int64_t ms);
/// The instant of the local time of day on the calendar day of `ms`.
int64_t atTimeOfDay(int64_t ms, int hours, int minutes);

} // namespace movara::localCalendar
