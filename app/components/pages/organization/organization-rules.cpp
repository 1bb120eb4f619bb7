#include "components/pages/organization/organization-rules.h"

#include "i18n/translations.generated.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace movara::organization {

namespace {

constexpr int kMinLength = 3;

} // namespace

std::optional<double> typedDecimal(const QString &text)
{
    QString typed = text.trimmed();
    if (typed.count(u',') == 1 && !typed.contains(u'.'))
        typed.replace(u',', u'.');
    bool ok = false;
    const double value = typed.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

QString identifierForName(const QString &name)
{
    static const QRegularExpression dropped(QStringLiteral("[^a-z0-9\\s-]"), QRegularExpression::UseUnicodePropertiesOption);
    QString identifier = name.toLower();
    identifier.remove(dropped);
    identifier.replace(QLatin1Char(' '), QLatin1Char('-'));
    return identifier;
}

QString nameError(const QString &name)
{
    auto *texts = Texts::instance().organization()->create();
    if (name.isEmpty())
        return texts->nameRequired();
    return name.size() < kMinLength ? texts->nameTooShort() : QString();
}

QString identifierError(const QString &identifier)
{
    static const QRegularExpression allowed(QStringLiteral("^[a-z0-9-]+$"));
    auto *texts = Texts::instance().organization()->create();
    if (identifier.isEmpty())
        return texts->identifierRequired();
    if (identifier.size() < kMinLength)
        return texts->identifierTooShort();
    return allowed.match(identifier).hasMatch() ? QString() : texts->identifierCharacters();
}

std::optional<double> progressFraction(std::optional<double> reported)
{
    if (!reported || *reported <= 0)
        return std::nullopt;
    return std::min(*reported, 1.0);
}

int64_t priceCentsFromText(const QString &text)
{
    return std::llround(typedDecimal(text).value_or(0.0) * 100.0);
}

QString priceFieldText(const std::optional<int64_t> &cents)
{
    if (!cents || *cents < 1)
        return {};
    return QString::number(double(*cents) / 100.0, 'f', 2);
}

QString priceError(const QString &text)
{
    if (text.trimmed().isEmpty())
        return {};
    const auto value = typedDecimal(text);
    return value && *value >= 0 ? QString() : Texts::instance().organization()->productEditor()->invalidPrice();
}

QString currencyError(const QString &text)
{
    static const QRegularExpression letters(QStringLiteral("^[a-z]{3}$"));
    if (text.trimmed().isEmpty())
        return {};
    // Stored as typed in lower case: the code must be the three letters themselves.
    return letters.match(text.toLower()).hasMatch() ? QString() : Texts::instance().organization()->productEditor()->threeLetters();
}

std::string storedCurrency(const QString &text)
{
    return text.toLower().toStdString();
}

QString productPriceText(const OrganizationProduct &product)
{
    if (!product.price || *product.price == 0)
        return {};
    const QString currency = QString::fromStdString(product.currency.value_or("usd")).toUpper();
    return currency + QLatin1Char(' ') + QString::number(double(*product.price) / 100.0, 'f', 2);
}

} // namespace movara::organization
