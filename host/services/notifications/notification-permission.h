#pragma once

#include <QString>

#include <memory>
#include <string>

namespace movara::host {

/// Whether the user lets this program show notifications, kept in a file of its own. The desktop has no
/// permission of its own to ask for: the App asks the user with its explaining dialog, and the answer is
/// kept here. Until then it is "notDetermined", and notifications are not shown.
class NotificationPermission {
public:
    static constexpr const char *kAuthorized = "authorized";
    static constexpr const char *kDenied = "denied";
    static constexpr const char *kNotDetermined = "notDetermined";

    explicit NotificationPermission(QString filePath);

    /// The permission of this program, in the user's configuration folder.
    static std::shared_ptr<NotificationPermission> forProgram();

    /// "authorized", "denied" or "notDetermined".
    const std::string &status() const { return m_status; }
    bool allowsNotifications() const { return m_status == kAuthorized; }
    /// Grants the permission unless the user denied it before; gives the status after.
    const std::string &request();
    /// Takes the user's choice from wherever the program offers it.
    void set(const std::string &status);

private:
    void save() const;

    QString m_filePath;
    std::string m_status = kNotDetermined;
};

} // namespace movara::host
