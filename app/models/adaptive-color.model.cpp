#include "models/adaptive-color.model.h"

#include <charconv>

namespace movara {

ColorFormatError::ColorFormatError(std::string key, std::string message)
    : JsonTypeError(std::move(key), message), m_message(std::move(message))
{
}

std::string colorToString(Argb color)
{
    return std::to_string(color);
}

Argb stringToColor(const std::string &text)
{
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    int base = 10;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits.remove_prefix(2);
    }
    uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw ColorFormatError("", "Invalid color value: " + text);
    // Two's complement keeps the low 32 bits of a negative value, so "-1" is opaque white.
    const uint64_t bits = negative ? ~magnitude + 1 : magnitude;
    return static_cast<Argb>(bits & 0xFFFFFFFFu);
}

namespace {

std::optional<Argb> optColor(const Json &j, const char *key)
{
    const auto text = json::optString(j, key);
    if (!text)
        return std::nullopt;
    try {
        return stringToColor(*text);
    } catch (const ColorFormatError &e) {
        throw ColorFormatError(key, e.what());
    }
}

} // namespace

AdaptiveColor AdaptiveColor::fromJson(const Json &j)
{
    const auto dark = optColor(j, "dark");
    const auto light = optColor(j, "light");
    if (!dark && !light)
        throw ColorFormatError("dark", "AdaptiveColor must have at least one color");
    return AdaptiveColor(dark.value_or(light.value_or(0)), light.value_or(dark.value_or(0)));
}

Json AdaptiveColor::toJson() const
{
    Json j = Json::object();
    j["dark"] = colorToString(m_dark);
    j["light"] = colorToString(m_light);
    return j;
}

} // namespace movara
