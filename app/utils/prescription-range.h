#pragma once

// The range text of a prescription: a rep range or an intensity typed as one number or two numbers joined by
// "-", kept as typed and parsed into a minimum and a maximum, with one check for every input that takes one.

#include <cstdint>
#include <optional>
#include <string>

namespace movara::prescription {

enum class RangeCheck {
    valid,
    /// Two numbers, the first not below the second.
    firstNumberNotSmaller,
    /// A "-" with a side that is not a number, or more than one "-".
    pattern,
};

/// Empty text and text without "-" are valid; "a-b" is valid when a < b.
RangeCheck checkRange(const std::string &text);

/// The bounds a text stands for: one number for both, two numbers for each; a side that is not a number
/// is none. False (bounds untouched) for more than one "-", which cannot be read as a range.
bool readRange(const std::string &text, std::optional<int64_t> &min, std::optional<int64_t> &max);

/// The text read as a whole non-negative integer; none for empty text or anything else.
std::optional<int64_t> wholeNumber(const std::string &text);

} // namespace movara::prescription
