#include "i18n/app-locale-utils.h"

#include <QRegularExpression>

namespace movara {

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
    // A language, an optional script and an optional country. Every locale of the App is a bare language of
    // its own, so a well-formed code selects the locale of its language whatever script or country it names.
    static const QRegularExpression pattern(
        QStringLiteral("^([a-z]{2,3})(?:[_-]([A-Za-z]{4}))?(?:[_-]([A-Z]{2}|[0-9]{3}))?$"));
    const QRegularExpressionMatch match = pattern.match(raw.toString());
    if (match.hasMatch()) {
        for (AppLocale locale : kAppLocales)
            if (languageCode(locale) == match.captured(1))
                return locale;
    }
    return baseLocale();
}

} // namespace movara
