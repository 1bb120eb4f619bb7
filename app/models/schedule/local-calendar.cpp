#include "models/schedule/local-calendar.h"

#include "models/civil-calendar.h"

#include <ctime>

namespace movara::localCalendar {

namespace {

int64_t floorDiv(int64_t value, int64_t divisor)
{
    const int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

std::tm localParts(int64_t ms)
{
    const std::time_t seconds = static_cast<std::time_t>(floorDiv(ms, 1000));
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

/// The instant of local wall-clock parts, letting the zone rules pick daylight-saving time; out-of-range
/// days roll over into the next months.
int64_t fromLocalParts(std::tm parts, int64_t millis)
{
    parts.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&parts)) * 1000 + millis;
}

int64_t dayNumber(int64_t ms)
{
    const std::tm parts = localParts(ms);
    return daysFromCivil(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
}

} // namespace

int64_t startOfDay(int64_t ms)
{
    return atTimeOfDay(ms, 0, 0);
}

int64_t addDays(int64_t ms, int64_t days)
{
    std::tm parts = localParts(ms);
    parts.tm_mday += static_cast<int>(days);
    return fromLocalParts(parts, ms - floorDiv(ms, 1000) * 1000);
}

int64_t daysBetween(int64_t fromMs, int64_t toMs)
{
    return dayNumber(toMs) - dayNumber(fromMs);
}

int weekday(int64_t ms)
{
    return (localParts(ms).tm_wday + 6) % 7;
}

int64_t atTimeOfDay(int64_t ms, int hours, int minutes)
{
    std::tm parts = localParts(ms);
    parts.tm_hour = hours;
    parts.tm_min = minutes;
    parts.tm_sec = 0;
    return fromLocalParts(parts, 0);
}

} // namespace movara::localCalendar
