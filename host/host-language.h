#pragma once

#include <QLocale>
#include <QString>

#include <memory>
#include <optional>

class HostTexts;
class QTranslator;

/// Keeps the host's own texts in the App's language: the one the user chose in the App, else the desktop's,
/// English for a language the App does not speak. At start it is read from the stored preferences; after that
/// it follows the App storing another choice. Installing new texts sends the application a LanguageChange.
/// The toolkit's own texts (the buttons of its dialogs: Open, Save, Cancel, OK) follow the same language, from
/// the translations the system installs with Qt.
class HostLanguage {
public:
    /// The App's preference key of the chosen language ("de", "fr_CA"); none when the desktop's applies.
    static constexpr const char *kSelectedLocaleKey = "SELECTED_LOCALE";

    /// "en", "de" or "fr": the language of the stored choice, else the desktop's.
    static QString languageFor(const std::optional<QString> &selected, const QLocale &desktop);

    HostLanguage();
    ~HostLanguage();
    HostLanguage(const HostLanguage &) = delete;
    HostLanguage &operator=(const HostLanguage &) = delete;

    /// Takes the choice stored in the preferences file at preferencesPath and follows the App's later ones.
    void follow(const QString &preferencesPath, const QLocale &desktop = QLocale::system());

    /// Installs the texts of the language that the choice names.
    void apply(const std::optional<QString> &selected, const QLocale &desktop = QLocale::system());

    QString language() const;

private:
    std::unique_ptr<HostTexts> m_texts;
    std::unique_ptr<QTranslator> m_toolkitTexts;
    int m_watch = 0;
};
