#include "utils/platform-brightness.h"

namespace movara {

void PlatformBrightness::setBrightness(Brightness brightness)
{
    if (brightness == m_brightness)
        return;
    m_brightness = brightness;
    emit brightnessChanged();
}

} // namespace movara
