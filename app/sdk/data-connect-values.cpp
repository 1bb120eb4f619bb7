#include "sdk/data-connect-values.h"

#include "models/civil-calendar.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

namespace movara::dataconnect {

namespace {

[[noreturn]] void unimplemented(const char *kind)
{
    throw DecodingError({}, std::string("This type is unimplemented: ") + kind);
}

[[noreturn]] void invalidDate()
{
    throw DecodingError({}, "Invalid Date provided!");
}

/// Reads exactly count digits at text[at...]; none when any is not a digit.
std::optional<int> digits(std::string_view text, size_t at, size_t count)
{
    if (at + count > text.size())
        return std::nullopt;
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool expect(std::string_view text, size_t at, char c)
{
    return at < text.size() && text[at] == c;
}

} // namespace

Timestamp Timestamp::parse(std::string_view text)
{
    // YYYY-MM-DDThh:mm:ss[.f{1,9}](Z|+hh:mm|-hh:mm)
    const auto year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    const auto hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second || !expect(text, 4, '-') || !expect(text, 7, '-')
        || !expect(text, 10, 'T') || !expect(text, 13, ':') || !expect(text, 16, ':'))
        invalidDate();
    if (*month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month) || *hour > 23 || *minute > 59
        || *second > 59)
        invalidDate();
    size_t at = 19;
    int32_t nanoseconds = 0;
    if (expect(text, at, '.')) {
        ++at;
        int count = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            if (++count > 9)
                invalidDate();
            nanoseconds = nanoseconds * 10 + (text[at] - '0');
            ++at;
        }
        // A point needs at least one digit after it.
        if (count == 0)
            invalidDate();
        for (; count < 9; ++count)
            nanoseconds *= 10;
    }
    int64_t offsetSeconds = 0;
    if (expect(text, at, 'Z') && at + 1 == text.size()) {
    } else if ((expect(text, at, '+') || expect(text, at, '-')) && at + 6 == text.size() && expect(text, at + 3, ':')) {
        const auto offsetHours = digits(text, at + 1, 2), offsetMinutes = digits(text, at + 4, 2);
        if (!offsetHours || !offsetMinutes || *offsetHours > 23 || *offsetMinutes > 59)
            invalidDate();
        offsetSeconds = (*offsetHours * 3600 + *offsetMinutes * 60) * (text[at] == '-' ? -1 : 1);
    } else {
        invalidDate();
    }
    const int64_t seconds = daysFromCivil(*year, *month, *day) * 86400 + *hour * 3600 + *minute * 60 + *second;
    return {seconds - offsetSeconds, nanoseconds};
}

std::string Timestamp::toString() const
{
    // Floor division, so that an instant before 1970 keeps its second.
    int64_t days = seconds / 86400;
    int64_t secondOfDay = seconds % 86400;
    if (secondOfDay < 0) {
        secondOfDay += 86400;
        --days;
    }
    const CivilDate date = civilFromDays(days);
    char text[48];
    int length = std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02d", static_cast<long long>(date.year),
                               date.month, date.day, int(secondOfDay / 3600), int(secondOfDay / 60 % 60),
                               int(secondOfDay % 60));
    if (nanoseconds == 0)
        length += std::snprintf(text + length, sizeof text - size_t(length), ".000Z");
    else
        length += std::snprintf(text + length, sizeof text - size_t(length), ".%09dZ", int(nanoseconds));
    return std::string(text, size_t(length));
}

Date Date::parse(std::string_view text)
{
    const auto year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    if (text.size() != 10 || !year || !month || !day || !expect(text, 4, '-') || !expect(text, 7, '-'))
        invalidDate();
    if (*month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month))
        invalidDate();
    return {*year, *month, *day};
}

std::string Date::toString() const
{
    if (year < 0 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        throw EncodingError("Invalid Date provided!");
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return std::string(text, size_t(length));
}

std::string String::read(const Json &value)
{
    if (!value.is_string())
        unimplemented(kName);
    return value.get<std::string>();
}

std::string String::read(Json &&value)
{
    if (!value.is_string())
        unimplemented(kName);
    return std::move(value.get_ref<std::string &>());
}

int64_t Int::read(const Json &value)
{
    if (value.is_number_unsigned()) {
        // Values above INT64_MAX arrive as unsigned.
        const uint64_t unsignedValue = value.get<uint64_t>();
        if (unsignedValue > uint64_t(INT64_MAX))
            unimplemented(kName);
        return int64_t(unsignedValue);
    }
    if (value.is_number_integer())
        return value.get<int64_t>();
    if (value.is_number_float()) {
        const double real = value.get<double>();
        // The service sends every number as a real, and a fraction is cut toward zero (12.7 counts 12). The
        // conversion is only defined inside the range, so NaN, the infinities and a real beyond it fail. An
        // integer of the answer text below the range arrives as a real, rounded: -2^63 - 1 becomes -2^63, so a
        // real at either bound (2^63 is the first past the top) is refused rather than read as the edge.
        if (!std::isfinite(real) || real <= -9223372036854775808.0 || real >= 9223372036854775808.0)
            unimplemented(kName);
        return int64_t(real);
    }
    if (value.is_string()) {
        const auto &text = value.get_ref<const std::string &>();
        int64_t parsed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            unimplemented(kName);
        return parsed;
    }
    unimplemented(kName);
}

double Float::read(const Json &value)
{
    if (!value.is_number())
        unimplemented(kName);
    return value.get<double>();
}

Json Float::write(double value)
{
    if (!std::isfinite(value))
        throw EncodingError(std::string("This type is unimplemented: ") + kName);
    return value;
}

bool Boolean::read(const Json &value)
{
    if (!value.is_boolean())
        unimplemented(kName);
    return value.get<bool>();
}

Timestamp TimestampKind::read(const Json &value)
{
    if (!value.is_string())
        unimplemented(kName);
    return Timestamp::parse(value.get_ref<const std::string &>());
}

Date DateKind::read(const Json &value)
{
    if (!value.is_string())
        unimplemented(kName);
    return Date::parse(value.get_ref<const std::string &>());
}

void requireObject(const Json &json, const char *record)
{
    if (!json.is_object())
        unimplemented(record);
}

ResultFields::ResultFields(const Json &json, const char *record)
{
    requireObject(json, record);
    m_object = &json.get_ref<const Json::object_t &>();
    for (const auto &member : *m_object)
        m_keyMarks |= keyMark(member.first);
}

uint64_t ResultFields::keyMark(std::string_view key)
{
    const unsigned ends = key.empty() ? 0 : unsigned(static_cast<unsigned char>(key.front())) * 3 +
                                                 static_cast<unsigned char>(key.back());
    return uint64_t(1) << ((key.size() * 7 + ends) & 63);
}

ResultFields::ResultFields(Json &&json, const char *record) : ResultFields(std::as_const(json), record)
{
    m_takesValues = true;
}

const Json *ResultFields::find(std::string_view key)
{
    const Json::object_t &members = *m_object;
    if (m_next < members.size()) {
        const auto &next = *(members.begin() + static_cast<std::ptrdiff_t>(m_next));
        if (next.first == key) {
            ++m_next;
            return &next.second;
        }
    }
    if (!(m_keyMarks & keyMark(key)))
        return nullptr;
    for (auto it = members.begin(); it != members.end(); ++it)
        if (it->first == key) {
            m_next = static_cast<size_t>(it - members.begin()) + 1;
            return &it->second;
        }
    return nullptr;
}

} // namespace movara::dataconnect
