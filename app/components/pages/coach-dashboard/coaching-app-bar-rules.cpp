#include "components/pages/coach-dashboard/coaching-app-bar-rules.h"

#include "components/shared/layout/breakpoints.h"

namespace movara::coaching {

CoachingAppBarRules::Leading CoachingAppBarRules::leading(bool isMainNavigation, double windowWidth, bool canPop)
{
    if (isMainNavigation && breakpoints::isSmallScreen(windowWidth))
        return MenuButton;
    return canPop ? BackButton : NoLeading;
}

bool CoachingAppBarRules::centersTitle(double windowWidth)
{
    return breakpoints::isSmallScreen(windowWidth);
}

} // namespace movara::coaching
