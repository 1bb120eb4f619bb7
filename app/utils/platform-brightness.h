#pragma once

#include "models/adaptive-color.model.h"

#include <QObject>

namespace movara {

/// The desktop's light or dark appearance as the App last heard it from the host; light until the host
/// reports otherwise.
class PlatformBrightness : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Brightness brightness() const { return m_brightness; }
    /// Takes a new reading of the platform.
    void setBrightness(Brightness brightness);

signals:
    void brightnessChanged();

private:
    Brightness m_brightness = Brightness::light;
};

} // namespace movara
