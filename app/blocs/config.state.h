#pragma once

#include "models/app-theme.model.h"
#include "models/services/current-language.h"
#include "utils/active-theme.h"
#include "utils/static-instance.h"
#include "utils/values.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class AppSettings;
class LocaleSettings;

/// An app language: a language code and, optionally, a country code. Two compare by their language.
struct AppLanguage {
    std::string languageCode;
    std::optional<std::string> countryCode;

    /// "de" or "de_DE"; splits at "_", a third part is ignored. Deprecated codes read as their successors.
    static AppLanguage parse(const std::string &text);
    /// "de", or "de_DE" with a country.
    std::string text() const;
    bool operator==(const AppLanguage &other) const { return languageCode == other.languageCode; }
};

/// The app's presentation configuration: the active theme (the edition's, later the organisation's), the
/// app language, stored on the device, and whether the connection is mobile data. Its static instance is
/// installed by the composition root; the organisation's reset replaces it with a fresh one built from the
/// same services.
class ConfigState : public QObject, public ICurrentLanguage, public IActiveTheme {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app configuration is process-wide; views receive it from the root.")
    Q_PROPERTY(QString locale READ localeText NOTIFY localeChanged)
    Q_PROPERTY(bool isMobileConnection READ isMobileConnection NOTIFY isMobileConnectionChanged)
public:
    using Instance = StaticInstance<ConfigState>;

    struct Services {
        AppSettings *settings = nullptr;
        /// The text tree's locale switch; none leaves the texts alone.
        LocaleSettings *texts = nullptr;
        MovaraAppId edition = MovaraAppId::MOVARA;
        /// The platform's locale name ("de_AT"); the system locale's when unset.
        std::function<std::string()> deviceLocaleName;
        /// Called with every configuration built from these services, so that the root follows a fresh one.
        std::function<void(ConfigState &)> attach;
    };

    static const std::vector<std::string> &supportedLanguages();

    explicit ConfigState(Services services, QObject *parent = nullptr);

    static ConfigState &instance();
    /// Replaces the installed configuration by a fresh one on the same services; nothing when none is installed.
    static void reset();
    /// The language as records read it: the installed configuration's, none while none is installed.
    static const ICurrentLanguage &language();

    const AppTheme &appTheme() const override { return m_appTheme; }
    /// None changes nothing. A theme that does not let the user choose fixes the brightness shown for this
    /// run, without touching the stored choice.
    void setAppTheme(const std::optional<AppTheme> &theme);
    /// The edition's own theme again, and the user's own brightness choice where a theme had fixed it: what
    /// the App shows once an organisation's theme is dropped.
    void restoreEditionTheme();

    const AppLanguage &currentLocale() const { return m_currentLocale; }
    QString localeText() const { return QString::fromStdString(m_currentLocale.text()); }
    std::optional<std::string> languageCode() const override { return m_currentLocale.languageCode; }
    /// The platform's locale, "_" separating language and country.
    AppLanguage deviceLocale() const;
    /// Stores and applies the language; none forgets the stored one and the device language applies again.
    QFuture<void> setLocale(const std::optional<AppLanguage> &locale);

    /// Takes the language stored on the device, or the device's own. The configuration is built before the
    /// preferences have loaded, so start-up reads the language again once they have.
    void initLocale();

    bool isMobileConnection() const { return m_isMobileConnection; }
    /// A change of the active connection types.
    void setConnectionIsMobile(bool isMobile);

signals:
    void appThemeChanged();
    void localeChanged();
    void isMobileConnectionChanged();

private:
    void applyFormattingLocale();

    Services m_services;
    AppTheme m_appTheme;
    AppLanguage m_currentLocale;
    bool m_isMobileConnection = true;
};

} // namespace movara
