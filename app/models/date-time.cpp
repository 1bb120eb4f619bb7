#include "models/date-time.h"

#include "models/iso-date-time.h"

#include <cstdio>
#include <ctime>
#include <regex>

namespace movara {

namespace {

int64_t floorDiv(int64_t value, int64_t divisor)
{
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

} // namespace

std::optional<DateTime> DateTime::parseIso8601(std::string_view text)
{
    const auto ms = parseIsoDateTimeMs(text);
    if (!ms)
        return std::nullopt;
    static const std::regex zoned(R"(^[^Tt ]+[Tt ].*(?:[zZ]|[-+]\d\d(?::?\d\d)?)$)");
    static const std::regex fraction(R"([.,]\d{3}(\d{1,3}))");
    const std::string owned(text);
    int64_t micros = 0;
    std::smatch m;
    if (std::regex_search(owned, m, fraction)) {
        std::string digits = m[1].str();
        digits.resize(3, '0');
        micros = std::stoll(digits);
    }
    return DateTime{*ms * 1000 + micros, std::regex_match(owned, zoned)};
}

int64_t DateTime::epochMs() const { return floorDiv(epochUs, 1000); }

std::tm DateTime::calendarParts() const
{
    const std::time_t seconds = static_cast<std::time_t>(floorDiv(epochUs, 1'000'000));
    std::tm parts{};
    if (isUtc)
        gmtime_r(&seconds, &parts);
    else
        localtime_r(&seconds, &parts);
    return parts;
}

std::string DateTime::toDateString() const
{
    const std::tm parts = calendarParts();
    char buffer[32];
    const int length = std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", parts.tm_mday, parts.tm_mon + 1, parts.tm_year + 1900);
    return std::string(buffer, length);
}

std::string DateTime::toIso8601() const
{
    const int64_t subsecondUs = epochUs - floorDiv(epochUs, 1'000'000) * 1'000'000;
    const std::tm parts = calendarParts();
    char buffer[64];
    int length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", parts.tm_year + 1900,
                               parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec,
                               static_cast<int>(subsecondUs / 1000));
    if (subsecondUs % 1000 != 0)
        length += std::snprintf(buffer + length, sizeof buffer - length, "%03d", static_cast<int>(subsecondUs % 1000));
    return std::string(buffer, length) + (isUtc ? "Z" : "");
}

} // namespace movara
