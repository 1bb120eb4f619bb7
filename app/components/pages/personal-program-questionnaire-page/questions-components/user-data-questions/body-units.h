#pragma once

#include "models/json.h"

#include <QRegularExpression>
#include <QString>

#include <cstdint>
#include <optional>

namespace movara::body_units {

struct FeetAndInches {
    int64_t feet = 0;
    int64_t inches = 0;
};

/// Whole feet and the nearest whole inches (halves away from zero); twelve inches are carried into the feet,
/// so that no height reads as 5 ft 12 in.
FeetAndInches centimetresToFeetInches(int64_t centimetres);
/// The nearest whole centimetres (halves away from zero); no inches count as 0.
int64_t feetInchesToCentimetres(int64_t feet, std::optional<int64_t> inches);

/// The whole number a typed field holds; none for an empty text (or one that holds no number).
std::optional<int64_t> typedNumber(const QString &text);
/// The answer as a typed number is stored: the number, or null for none.
Json storedNumber(std::optional<int64_t> number);
/// The field's text for a stored number: empty for none.
QString fieldText(const Json *value);
/// Brings a field's text in line with its stored number when the map changed elsewhere; a text that holds
/// the stored number already ("05" for 5, empty for none) stays as the user typed it.
void followStored(QString &text, const Json *value);
/// A stored whole number; none when absent, null or not a whole number.
std::optional<int64_t> wholeNumber(const Json *value);
/// Digits only, at most this many.
QRegularExpression digitsOnly(int maxLength);

} // namespace movara::body_units
