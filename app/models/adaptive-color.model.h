#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

/// The appearance a view is drawn in.
enum class Brightness { dark, light };

inline constexpr WireName<Brightness> kBrightnessWire[] = {
    {Brightness::dark, "dark"},
    {Brightness::light, "light"},
};

/// A colour as 32-bit ARGB: alpha in the top byte, then red, green, blue.
using Argb = uint32_t;

/// A colour text that is no integer, or a colour token without any variant. Its message is the text
/// shown to whoever reads the failure, without the key in front.
class ColorFormatError : public JsonTypeError {
public:
    ColorFormatError(std::string key, std::string message);
    const char *what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

/// The ARGB value as an unsigned decimal text, the form colours are stored in.
std::string colorToString(Argb color);
/// Reads a decimal integer (a "0x" hexadecimal one too) and keeps its low 32 bits as ARGB; fails with
/// ColorFormatError when the text is no integer.
Argb stringToColor(const std::string &text);

/// A colour token with a light and a dark variant, resolved by the brightness in force where it is drawn.
class AdaptiveColor {
public:
    AdaptiveColor(Argb dark, Argb light) : m_dark(dark), m_light(light) {}

    /// Either variant may be missing and then stands in for the other; both missing fails.
    static AdaptiveColor fromJson(const Json &j);
    Json toJson() const;

    Argb dark() const { return m_dark; }
    Argb light() const { return m_light; }

    /// The variant for the brightness shown at the place of the view; callers resolve that brightness
    /// from an enclosing override, else from the user's selection.
    Argb getColor(Brightness shown) const { return shown == Brightness::light ? m_light : m_dark; }

    bool operator==(const AdaptiveColor &) const = default;

private:
    Argb m_dark;
    Argb m_light;
};

} // namespace movara
