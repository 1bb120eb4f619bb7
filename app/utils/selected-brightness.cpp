#include "utils/selected-brightness.h"

#include "utils/app-settings.h"
#include "utils/platform-brightness.h"

namespace movara {

Brightness getSelectedBrightness(BrightnessSelection selection, Brightness platform)
{
    switch (selection) {
    case BrightnessSelection::light: return Brightness::light;
    case BrightnessSelection::dark: return Brightness::dark;
    case BrightnessSelection::system: break;
    }
    return platform;
}

SelectedBrightness::SelectedBrightness(const AppSettings &settings, const PlatformBrightness &platform,
                                       QObject *parent)
    : QObject(parent), m_settings(settings), m_platform(platform),
      m_brightness(getSelectedBrightness(settings.selectedTheme(), platform.brightness()))
{
    connect(&settings, &AppSettings::selectedThemeChanged, this, &SelectedBrightness::update);
    connect(&platform, &PlatformBrightness::brightnessChanged, this, &SelectedBrightness::update);
}

void SelectedBrightness::update()
{
    const Brightness now = getSelectedBrightness(m_settings.selectedTheme(), m_platform.brightness());
    if (now == m_brightness)
        return;
    m_brightness = now;
    emit brightnessChanged();
}

} // namespace movara
