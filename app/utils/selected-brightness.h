#pragma once

#include "models/adaptive-color.model.h"
#include "utils/values.h"

#include <QObject>

namespace movara {

class AppSettings;
class PlatformBrightness;

/// The brightness the user's choice gives: the platform's for system, else the one chosen.
Brightness getSelectedBrightness(BrightnessSelection selection, Brightness platform);

/// The brightness the app shows outside any override, kept up to date as the user's choice or the
/// platform's appearance changes.
class SelectedBrightness : public QObject {
    Q_OBJECT
public:
    SelectedBrightness(const AppSettings &settings, const PlatformBrightness &platform, QObject *parent = nullptr);

    Brightness brightness() const { return m_brightness; }

signals:
    void brightnessChanged();

private:
    void update();

    const AppSettings &m_settings;
    const PlatformBrightness &m_platform;
    Brightness m_brightness;
};

} // namespace movara
