#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace movara::profile {

/// A height in whole feet and inches; the inches stay below 12.
struct FeetInches {
    int64_t feet = 0;
    int64_t inches = 0;
    bool operator==(const FeetInches &) const = default;
};

/// Whole pounds of whole kilograms (1 kg = 2.20462 lb), rounded half away from zero; and back.
int64_t kilogramsToPounds(int64_t kilograms);
int64_t poundsToKilograms(int64_t pounds);
/// Whole feet and inches of whole centimetres (1 ft = 30.48 cm), twelve rounded inches carried into a foot.
FeetInches centimetresToFeetInches(int64_t centimetres);
int64_t feetInchesToCentimetres(int64_t feet, int64_t inches);

/// The text of a whole number in a field: none unless it is one.
std::optional<int64_t> wholeNumber(const QString &text);

} // namespace movara::profile
