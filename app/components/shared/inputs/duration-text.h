#pragma once

#include <QString>

#include <optional>

namespace movara::duration_text {

/// The seconds value that stands for "unlimited" (rest as needed).
inline constexpr int kUnlimited = -1;

/// What a duration input shows for a value: the unlimited state, or minutes and seconds (empty for 0) and
/// the compact "m:ss" form (seconds alone below a minute).
struct Texts {
    bool unlimited = false;
    QString minutes;
    QString seconds;
    QString compact;

    bool operator==(const Texts &) const = default;
};

/// The texts of a value: nothing or 0 is empty, any negative value is unlimited.
Texts textsOf(std::optional<int> seconds);

/// The duration of the minutes and seconds fields; an empty or unreadable field counts as 0. Nothing
/// when the total is below one second.
std::optional<int> totalSeconds(const QString &minutes, const QString &seconds);

/// The duration typed into the compact field: "m:ss" (seconds unlimited, so "1:75" is 135), or whole
/// seconds. Nothing for an empty text, a total of 0, or a text with more than one ":".
std::optional<int> parseCompact(const QString &text);

/// Whether a field limited to maxValue takes the text: empty, or a whole number not above maxValue
/// (leading zeros allowed).
bool acceptsUpTo(const QString &text, int maxValue);

} // namespace movara::duration_text
