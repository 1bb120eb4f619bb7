#include "i18n/app-locale.h"

namespace movara {

QString languageCode(AppLocale locale)
{
    switch (locale) {
    case AppLocale::en:
        return QStringLiteral("en");
    case AppLocale::de:
        return QStringLiteral("de");
    case AppLocale::fr:
        return QStringLiteral("fr");
    }
    return QStringLiteral("en");
}

QString toString(AppLocale locale)
{
    return QStringLiteral("AppLocale.") + languageCode(locale);
}

} // namespace movara
