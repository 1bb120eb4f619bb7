#include "backend/dataconnect/timestamp-text.h"

#include <ctime>
#include <regex>

namespace movara::backend::dataconnect {

std::string timestampText(int64_t epochMs)
{
    const std::time_t seconds = std::time_t(epochMs / 1000 - (epochMs % 1000 < 0));
    const int64_t millis = ((epochMs % 1000) + 1000) % 1000;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[40];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    return std::string(text, length) + "." + std::to_string(1000 + millis).substr(1) + "Z";
}

namespace {

bool isLeap(int64_t y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

} // namespace

std::optional<int64_t> epochMillisOf(std::string_view text)
{
    static const std::regex pattern(R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.(\d{1,9}))?(Z|[+-]\d{2}:\d{2})$)");
    std::match_results<std::string_view::const_iterator> m;
    if (!std::regex_match(text.begin(), text.end(), m, pattern))
        return std::nullopt;
    const auto number = [&m](int i) { return int64_t(std::stoll(m[i].str())); };
    const int64_t year = number(1), month = number(2), day = number(3), hour = number(4), minute = number(5),
                  second = number(6);
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1] + (month == 2 && isLeap(year)) || hour > 23
        || minute > 59 || second > 59)
        return std::nullopt;
    int64_t millis = 0;
    if (m[7].matched)
        millis = std::stoll((m[7].str() + "00").substr(0, 3));
    int64_t offsetMinutes = 0;
    if (const std::string zone = m[8].str(); zone != "Z") {
        const int64_t h = std::stoll(zone.substr(1, 2)), mi = std::stoll(zone.substr(4, 2));
        if (h > 23 || mi > 59)
            return std::nullopt;
        offsetMinutes = (zone[0] == '-' ? -1 : 1) * (h * 60 + mi);
    }
    std::tm parts{};
    parts.tm_year = int(year - 1900);
    parts.tm_mon = int(month - 1);
    parts.tm_mday = int(day);
    parts.tm_hour = int(hour);
    parts.tm_min = int(minute);
    parts.tm_sec = int(second);
    return (int64_t(timegm(&parts)) - offsetMinutes * 60) * 1000 + millis;
}

} // namespace movara::backend::dataconnect
