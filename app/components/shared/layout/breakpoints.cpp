#include "components/shared/layout/breakpoints.h"

namespace movara::breakpoints {

double contentWidth(double available, bool narrow)
{
    if (available < kExtremeSmall)
        return 0;
    if (available < kSmall)
        return narrow ? 620 : 720;
    if (available < kMedium)
        return narrow ? 720 : 960;
    if (available < kLarge)
        return narrow ? 800 : 1080;
    return narrow ? 900 : 1280;
}

double responsivePadding(double windowWidth)
{
    const double column = contentWidth(windowWidth, false);
    return column > 0 ? (windowWidth - column) / 2 : 0;
}

} // namespace movara::breakpoints
