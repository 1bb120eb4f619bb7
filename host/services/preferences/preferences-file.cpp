#include "host/services/preferences/preferences-file.h"

#include "backend/json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace movara::host {

Q_LOGGING_CATEGORY(preferencesLog, "preferences")

PreferencesFile::Json PreferencesFile::load() const
{
    QFile file(m_path);
    if (!file.exists())
        return Json::object();
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(preferencesLog).noquote() << "Preferences could not be read from" << m_path << ":" << file.errorString();
        return Json::object();
    }
    const QByteArray bytes = file.readAll();
    file.close();
    Json values;
    try {
        values = movara::backend::parseBoundedText(std::string_view(bytes.constData(), size_t(bytes.size())), "internal");
    } catch (const std::exception &) {
        // Malformed or too deeply nested: set aside below like any other unreadable file.
    }
    if (values.is_object())
        return values;

    const QString aside = m_path + ".corrupt";
    QFile::remove(aside);
    QFile::rename(m_path, aside);
    qCWarning(preferencesLog).noquote() << "Preferences in" << m_path << "were unreadable and are kept in" << aside;
    return Json::object();
}

void PreferencesFile::save(const Json &values) const
{
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        throw std::runtime_error("cannot create the folder of " + m_path.toStdString());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + m_path.toStdString() + ": " + file.errorString().toStdString());
    // The preferences hold the local questionnaire (age, weight, injuries, nutrition): readable by the user
    // only, also where an older file was written more openly. Set on the new file before it replaces the old.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw std::runtime_error("cannot restrict " + m_path.toStdString() + " to its user");
    // Replacing invalid UTF-8 keeps one bad text from making every later save fail.
    const std::string text = values.dump(2, ' ', false, Json::error_handler_t::replace);
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit())
        throw std::runtime_error("cannot write " + m_path.toStdString() + ": " + file.errorString().toStdString());
}

} // namespace movara::host
