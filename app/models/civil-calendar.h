#pragma once

#include <cstdint>

namespace movara {

/// A date of the proleptic Gregorian calendar.
struct CivilDate {
    int64_t year = 1970;
    int month = 1;
    int day = 1;
};

/// Days since 1970-01-01 of a date (H. Hinnant's days_from_civil); negative before it.
int64_t daysFromCivil(int64_t year, int month, int day);
/// The date that lies days after 1970-01-01.
CivilDate civilFromDays(int64_t days);
int daysInMonth(int64_t year, int month);

} // namespace movara
