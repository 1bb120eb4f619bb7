#include "host-language.h"

#include "host-texts.h"

#include "host/services/preferences/preference-watch.h"
#include "host/services/preferences/preferences-file.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

using movara::host::PreferenceWatch;
using movara::host::PreferencesFile;

QString HostLanguage::languageFor(const std::optional<QString> &selected, const QLocale &desktop)
{
    // A choice is a language code with an optional country ("de", "fr_CA", "de-AT").
    const QString code = selected ? selected->section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower()
                                  : QLocale::languageToCode(desktop.language()).toLower();
    if (code == QLatin1String("de") || code == QLatin1String("fr"))
        return code;
    return QStringLiteral("en");
}

HostLanguage::HostLanguage() = default;

HostLanguage::~HostLanguage()
{
    if (m_watch)
        PreferenceWatch::unwatch(m_watch);
    if (m_texts)
        QCoreApplication::removeTranslator(m_texts.get());
    if (m_toolkitTexts)
        QCoreApplication::removeTranslator(m_toolkitTexts.get());
}

void HostLanguage::follow(const QString &preferencesPath, const QLocale &desktop)
{
    // Read only, whatever the file holds: the preferences service owns the file, and sets aside one it
    // cannot read.
    QFile file(preferencesPath);
    const PreferencesFile::Json stored = file.open(QIODevice::ReadOnly)
                                             ? PreferencesFile::Json::parse(file.readAll().toStdString(), nullptr, false)
                                             : PreferencesFile::Json();
    const auto choice = stored.is_object() ? stored.find(kSelectedLocaleKey) : stored.end();
    apply(choice != stored.end() && choice->is_string()
              ? std::optional(QString::fromStdString(choice->get<std::string>()))
              : std::nullopt,
          desktop);
    if (m_watch)
        PreferenceWatch::unwatch(m_watch);
    m_watch = PreferenceWatch::watch(kSelectedLocaleKey, [this, desktop](const std::optional<std::string> &text) {
        apply(text ? std::optional(QString::fromStdString(*text)) : std::nullopt, desktop);
    });
}

void HostLanguage::apply(const std::optional<QString> &selected, const QLocale &desktop)
{
    const QString next = languageFor(selected, desktop);
    if (next == language())
        return;
    if (m_texts)
        QCoreApplication::removeTranslator(m_texts.get());
    if (m_toolkitTexts)
        QCoreApplication::removeTranslator(m_toolkitTexts.get());
    m_toolkitTexts.reset();
    // Qt's own texts are English already; another language's are read only when it is chosen.
    if (next != QLatin1String("en")) {
        auto toolkit = std::make_unique<QTranslator>();
        if (toolkit->load(QLocale(next), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(toolkit.get());
            m_toolkitTexts = std::move(toolkit);
        }
    }
    m_texts = std::make_unique<HostTexts>(next);
    QCoreApplication::installTranslator(m_texts.get());
}

QString HostLanguage::language() const { return m_texts ? m_texts->languageCode() : QStringLiteral("en"); }
