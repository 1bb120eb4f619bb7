#pragma once

#include <QMetaType>
#include <QString>

#include <array>

namespace movara {

/// The locales the App speaks, in their fixed order; the order is also the index of a locale's texts.
enum class AppLocale { en, de, fr };

inline constexpr std::array<AppLocale, 3> kAppLocales{AppLocale::en, AppLocale::de, AppLocale::fr};
inline constexpr AppLocale kBaseLocale = AppLocale::en;

/// The bare language code: "en", "de" or "fr".
QString languageCode(AppLocale locale);

/// "AppLocale." followed by the value's name, as the locale prints itself.
QString toString(AppLocale locale);

} // namespace movara

Q_DECLARE_METATYPE(movara::AppLocale)
