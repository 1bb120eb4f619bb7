#include "components/shared/layout/responsive.singleton.h"

#include "components/shared/layout/breakpoints.h"

namespace movara {

bool Responsive::isExtremeVerySmallScreen(qreal width) { return breakpoints::isExtremeVerySmallScreen(width); }
bool Responsive::isExtremeSmallScreen(qreal width) { return breakpoints::isExtremeSmallScreen(width); }
bool Responsive::isSmallScreen(qreal width) { return breakpoints::isSmallScreen(width); }
bool Responsive::isMediumScreen(qreal width) { return breakpoints::isMediumScreen(width); }
bool Responsive::isLargeScreen(qreal width) { return breakpoints::isLargeScreen(width); }
bool Responsive::isSmallWidget(qreal availableWidth) { return breakpoints::isSmallWidget(availableWidth); }
qreal Responsive::contentWidth(qreal available, bool narrow) { return breakpoints::contentWidth(available, narrow); }
qreal Responsive::responsivePadding(qreal windowWidth) { return breakpoints::responsivePadding(windowWidth); }

} // namespace movara
