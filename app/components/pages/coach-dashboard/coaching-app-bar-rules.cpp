#include "components/pages/coach-dashboard/coaching-app-bar-rules.h"

#include "components/shared/layout/breakpoints.h"

namespace movara::coaching {

CoachingAppBarRules::Leading CoachingAppBarRules::leading(bool isMainNavigation, double windowWidth, bool canPop)
{
    // A width of 0 is a bar not yet in a window: a menu button made for it would go again once the window's
    // width comes, on every wide opening.
    if (isMainNavigation && windowWidth > 0 && breakpoints::isSmallScreen(windowWidth))
        return MenuButton;
    return canPop ? BackButton : NoLeading;
}

bool CoachingAppBarRules::centersTitle(double windowWidth)
{
    return breakpoints::isSmallScreen(windowWidth);
}

} // namespace movara::coaching
