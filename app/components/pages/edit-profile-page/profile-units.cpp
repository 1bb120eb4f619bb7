#include "components/pages/edit-profile-page/profile-units.h"

#include <QString>

#include <cmath>

namespace movara::profile {

namespace {

constexpr double kPoundsPerKilogram = 2.20462;
constexpr double kCentimetresPerFoot = 30.48;

int64_t rounded(double value)
{
    // std::llround rounds halves away from zero.
    return std::llround(value);
}

} // namespace

int64_t kilogramsToPounds(int64_t kilograms)
{
    return rounded(static_cast<double>(kilograms) * kPoundsPerKilogram);
}

int64_t poundsToKilograms(int64_t pounds)
{
    return rounded(static_cast<double>(pounds) / kPoundsPerKilogram);
}

FeetInches centimetresToFeetInches(int64_t centimetres)
{
    const double feet = static_cast<double>(centimetres) / kCentimetresPerFoot;
    FeetInches result{static_cast<int64_t>(std::floor(feet)), rounded((feet - std::floor(feet)) * 12.0)};
    // 182 cm is 5 ft 11.65 in: the rounded inches reach a whole foot.
    if (result.inches == 12) {
        ++result.feet;
        result.inches = 0;
    }
    return result;
}

int64_t feetInchesToCentimetres(int64_t feet, int64_t inches)
{
    return rounded((static_cast<double>(feet) + static_cast<double>(inches) / 12.0) * kCentimetresPerFoot);
}

std::optional<int64_t> wholeNumber(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok || text.trimmed().isEmpty())
        return std::nullopt;
    return value;
}

} // namespace movara::profile
