#include "host/services/notifications/notification-permission.h"

#include "backend/json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace movara::host {

NotificationPermission::NotificationPermission(QString filePath) : m_filePath(std::move(filePath))
{
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    try {
        const backend::Json json = backend::parseBoundedText(file.readAll().toStdString(), "invalid-argument");
        const std::string status = json.is_object() && json.contains("status") && json["status"].is_string()
                                       ? json["status"].get<std::string>()
                                       : std::string();
        if (status == kAuthorized || status == kDenied)
            m_status = status;
    } catch (const std::exception &) {
        // A damaged file asks again, as on a new installation.
    }
}

std::shared_ptr<NotificationPermission> NotificationPermission::forProgram()
{
    static const std::shared_ptr<NotificationPermission> permission = std::make_shared<NotificationPermission>(
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath("notification-permission.json"));
    return permission;
}

const std::string &NotificationPermission::request()
{
    if (m_status == kNotDetermined)
        set(kAuthorized);
    return m_status;
}

void NotificationPermission::set(const std::string &status)
{
    if (status != kAuthorized && status != kDenied && status != kNotDetermined)
        return;
    m_status = status;
    save();
}

void NotificationPermission::save() const
{
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QByteArray::fromStdString(backend::Json{{"status", m_status}}.dump()));
    file.commit();
}

} // namespace movara::host
