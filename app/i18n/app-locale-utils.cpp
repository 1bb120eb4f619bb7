#include "i18n/app-locale-utils.h"

#include <QRegularExpression>

#include <optional>

namespace movara {

namespace {

/// Language, script and country of a locale of the set; none of the App's locales carries a script or country.
struct LocaleParts {
    QString language;
    QString script;
    QString country;
};

LocaleParts partsOf(AppLocale locale)
{
    return {languageCode(locale), {}, {}};
}

} // namespace

const AppLocaleUtils &AppLocaleUtils::instance()
{
    static const AppLocaleUtils utils;
    return utils;
}

QList<QLocale> AppLocaleUtils::supportedLocales() const
{
    QList<QLocale> result;
    for (AppLocale locale : kAppLocales)
        result.append(QLocale(languageCode(locale)));
    return result;
}

AppLocale AppLocaleUtils::parseLocale(QStringView raw) const
{
    static const QRegularExpression pattern(
        QStringLiteral("^([a-z]{2,3})(?:[_-]([A-Za-z]{4}))?(?:[_-]([A-Z]{2}|[0-9]{3}))?$"));
    const QRegularExpressionMatch match = pattern.match(raw.toString());
    if (!match.hasMatch())
        return baseLocale();
    const LocaleParts parsed{match.captured(1), match.captured(2), match.captured(3)};

    for (AppLocale locale : kAppLocales) {
        const LocaleParts parts = partsOf(locale);
        if (parts.language == parsed.language && parts.script == parsed.script && parts.country == parsed.country)
            return locale;
    }

    QList<AppLocale> sameLanguage;
    for (AppLocale locale : kAppLocales) {
        if (partsOf(locale).language == parsed.language)
            sameLanguage.append(locale);
    }
    if (sameLanguage.size() == 1)
        return sameLanguage.front();
    if (sameLanguage.isEmpty()) {
        for (AppLocale locale : kAppLocales) {
            if (!parsed.country.isEmpty() && partsOf(locale).country == parsed.country)
                return locale;
        }
        return baseLocale();
    }
    for (AppLocale locale : sameLanguage) {
        if (!parsed.country.isEmpty() && partsOf(locale).country == parsed.country)
            return locale;
    }
    return sameLanguage.front();
}

} // namespace movara
