#pragma once

#include "i18n/app-locale.h"

#include <QList>
#include <QLocale>
#include <QStringView>

namespace movara {

/// The locale set of the App: its base locale, its locales in order, and the choice of a locale from a raw code.
class AppLocaleUtils {
public:
    static const AppLocaleUtils &instance();

    AppLocale baseLocale() const { return kBaseLocale; }
    QList<AppLocale> locales() const { return {kAppLocales.begin(), kAppLocales.end()}; }
    /// The locales as toolkit locales that carry only their language.
    QList<QLocale> supportedLocales() const;

    /// The locale a raw code such as "de", "de_DE" or "fr-CA" selects. A code that does not look like a
    /// locale, or names a language the App does not speak, selects the base locale; it is never an error.
    AppLocale parseLocale(QStringView raw) const;

private:
    AppLocaleUtils() = default;
};

} // namespace movara
