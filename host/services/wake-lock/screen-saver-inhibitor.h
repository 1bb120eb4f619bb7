#pragma once

#include <QDBusConnection>
#include <QString>

#include <optional>

namespace movara::host {

/// Keeps the screen on through the desktop's screen saver interface (org.freedesktop.ScreenSaver on the session
/// bus): one inhibition while enabled, released when disabled and when the inhibitor goes away. Without a bus or
/// a screen saver service the refusal is logged and the screen follows the desktop's own settings.
class ScreenSaverInhibitor {
public:
    explicit ScreenSaverInhibitor(QString appName, QDBusConnection bus = QDBusConnection::sessionBus());
    ~ScreenSaverInhibitor();
    ScreenSaverInhibitor(const ScreenSaverInhibitor &) = delete;
    ScreenSaverInhibitor &operator=(const ScreenSaverInhibitor &) = delete;

    /// Answers whether the screen is kept on now. Enabling twice keeps the one inhibition.
    bool setEnabled(bool enabled);
    bool isEnabled() const { return m_cookie.has_value(); }

private:
    QString m_appName;
    QDBusConnection m_bus;
    std::optional<uint> m_cookie;
};

} // namespace movara::host
