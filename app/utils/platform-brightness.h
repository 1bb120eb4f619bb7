#pragma once

#include "models/adaptive-color.model.h"

#include <QObject>
#include <QVariant>

class QDBusVariant;

namespace movara {

/// The desktop's light or dark appearance. Qt 6.4 has no colour-scheme setting of its own, so it is read
/// from the desktop portal's "color-scheme" over D-Bus and followed while it changes; where no portal
/// answers, the platform counts as light.
class PlatformBrightness : public QObject {
    Q_OBJECT
public:
    /// Asks the portal on the session bus, when there is one; brightness() is light until it answers.
    explicit PlatformBrightness(QObject *parent = nullptr);

    Brightness brightness() const { return m_brightness; }
    /// Takes a new reading of the platform.
    void setBrightness(Brightness brightness);

    /// The portal's value: 1 prefers dark; 0 (no preference), 2 (prefers light) and anything unreadable
    /// count as light. Values wrapped in D-Bus variants are unwrapped.
    static Brightness fromColorScheme(const QVariant &value);

signals:
    void brightnessChanged();

private slots:
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    Brightness m_brightness = Brightness::light;
};

} // namespace movara
