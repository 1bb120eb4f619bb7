#include "components/pages/personal-program-questionnaire-page/questions-components/user-data-questions/body-units.h"

#include <cmath>

namespace movara::body_units {

namespace {

constexpr double kCentimetresPerFoot = 30.48;
constexpr int64_t kInchesPerFoot = 12;

int64_t roundHalfAwayFromZero(double value)
{
    return static_cast<int64_t>(std::round(value));
}

} // namespace

FeetAndInches centimetresToFeetInches(int64_t centimetres)
{
    const double inFeet = static_cast<double>(centimetres) / kCentimetresPerFoot;
    FeetAndInches height;
    height.feet = static_cast<int64_t>(std::floor(inFeet));
    height.inches = roundHalfAwayFromZero((inFeet - static_cast<double>(height.feet)) * kInchesPerFoot);
    if (height.inches == kInchesPerFoot) {
        ++height.feet;
        height.inches = 0;
    }
    return height;
}

int64_t feetInchesToCentimetres(int64_t feet, std::optional<int64_t> inches)
{
    const double inFeet = static_cast<double>(feet) + static_cast<double>(inches.value_or(0)) / kInchesPerFoot;
    return roundHalfAwayFromZero(inFeet * kCentimetresPerFoot);
}

std::optional<int64_t> typedNumber(const QString &text)
{
    bool ok = false;
    const qlonglong number = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<int64_t>(number) : std::nullopt;
}

Json storedNumber(std::optional<int64_t> number)
{
    return number ? Json(*number) : Json(nullptr);
}

std::optional<int64_t> wholeNumber(const Json *value)
{
    if (!value || !value->is_number_integer())
        return std::nullopt;
    return value->get<int64_t>();
}

QString fieldText(const Json *value)
{
    const auto number = wholeNumber(value);
    return number ? QString::number(*number) : QString();
}

void followStored(QString &text, const Json *value)
{
    if (typedNumber(text) != wholeNumber(value))
        text = fieldText(value);
}

QRegularExpression digitsOnly(int maxLength)
{
    return QRegularExpression(QStringLiteral("^[0-9]{0,%1}$").arg(maxLength));
}

} // namespace movara::body_units
