#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace movara {

/// A point in time to the microsecond that remembers whether it is meant as local time or as UTC, so that a
/// stored text comes back in the form it was read.
struct DateTime {
    int64_t epochUs = 0;
    bool isUtc = false;

    static DateTime localFromMs(int64_t epochMs) { return {epochMs * 1000, false}; }
    /// An ISO-8601 date or date-time; with a zone designator it is UTC, without one local time. None when the
    /// text is not such a date.
    static std::optional<DateTime> parseIso8601(std::string_view text);
    /// Date and time to the millisecond, the microseconds appended when not zero; "Z" after a UTC time, no
    /// zone after a local one.
    std::string toIso8601() const;
    int64_t epochMs() const;
    /// The calendar day as "dd.MM.yyyy", in local time or UTC as the value is meant.
    std::string toDateString() const;

    bool operator==(const DateTime &) const = default;

private:
    std::tm calendarParts() const;
};

} // namespace movara
