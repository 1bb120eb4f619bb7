#pragma once

#include <QTranslator>

/// The host's own texts (its menus, the About box, the update check's messages) in German and French, looked
/// up by their English text, so that tr() in the host answers in the App's language once this is installed.
class HostTexts : public QTranslator {
public:
    /// language is "de" or "fr"; any other language leaves every text English.
    explicit HostTexts(QString language, QObject *parent = nullptr);

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override;
    /// The language the texts are in.
    QString languageCode() const { return m_language; }

private:
    QString m_language;
};
