#pragma once

#include <QObject>
#include <QVariant>

class QDBusVariant;

namespace movara::host {

/// The desktop portal's "color-scheme" setting on the session bus, read once and followed while it
/// changes. Qt 6.4 has no colour-scheme setting of its own. Where no portal answers, nothing is reported.
class PortalColorScheme : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// Asks the portal, when there is a session bus, and subscribes to its changes.
    void start();

    /// The portal's value: 1 prefers dark; 0 (no preference), 2 (prefers light) and anything unreadable
    /// count as light. Values wrapped in D-Bus variants are unwrapped.
    static bool prefersDark(const QVariant &value);

signals:
    void colorSchemeChanged(bool dark);

private slots:
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);
};

} // namespace movara::host
