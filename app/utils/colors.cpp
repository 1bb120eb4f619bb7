#include "utils/colors.h"

namespace movara {

double MyColors::luminance(Argb color)
{
    const int red = (color >> 16) & 0xFF;
    const int green = (color >> 8) & 0xFF;
    const int blue = color & 0xFF;
    return (0.299 * red + 0.587 * green + 0.114 * blue) / 255;
}

Argb MyColors::getColorForBackground(Argb background, const AdaptiveColor &text)
{
    return luminance(background) > 0.6 ? text.light() : text.dark();
}

} // namespace movara
