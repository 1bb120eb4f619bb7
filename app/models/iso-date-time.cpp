#include "models/iso-date-time.h"

#include "models/civil-calendar.h"

#include <ctime>
#include <regex>
#include <string>

namespace movara {

std::optional<int64_t> parseIsoDateTimeMs(std::string_view text)
{
    static const std::regex pattern(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)"
        R"(( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)");
    std::match_results<std::string_view::const_iterator> m;
    if (!std::regex_match(text.begin(), text.end(), m, pattern))
        return std::nullopt;
    auto number = [&](int group) { return m[group].matched ? std::stoll(m[group].str()) : 0LL; };

    const int64_t year = number(1);
    const int month = static_cast<int>(number(2));
    const int day = static_cast<int>(number(3));
    const int hour = static_cast<int>(number(4));
    const int minute = static_cast<int>(number(5));
    const int second = static_cast<int>(number(6));
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 24 || minute > 59
        || second > 59 || (hour == 24 && (minute != 0 || second != 0)))
        return std::nullopt;
    int64_t millis = 0;
    if (m[7].matched) {
        std::string digits = m[7].str().substr(0, 3);
        digits.resize(3, '0');
        millis = std::stoll(digits);
    }

    if (m[8].matched) {
        int64_t offsetMinutes = 0;
        if (m[9].matched)
            offsetMinutes = (number(10) * 60 + number(11)) * (m[9].str() == "-" ? -1 : 1);
        const int64_t seconds = daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second
            - offsetMinutes * 60;
        return seconds * 1000 + millis;
    }

    std::tm local{};
    local.tm_year = static_cast<int>(year - 1900);
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    return static_cast<int64_t>(seconds) * 1000 + millis;
}

} // namespace movara
