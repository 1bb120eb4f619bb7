#include "components/shared/cards/card-rules.h"

#include "components/shared/layout/breakpoints.h"

namespace movara::cards {

double myCardRadius(bool responsiveRadius, bool widthConstrained, std::optional<double> radius)
{
    if (responsiveRadius && !widthConstrained)
        return 0;
    return radius.value_or(kDefaultRadius);
}

ActionInfoLayout actionInfoLayout(bool compact, bool bottomActions)
{
    if (compact)
        return ActionInfoLayout::compact;
    return bottomActions ? ActionInfoLayout::bottomActions : ActionInfoLayout::standard;
}

bool responsiveButtonShowsLabel(double width)
{
    return !breakpoints::isExtremeVerySmallScreen(width);
}

} // namespace movara::cards

namespace movara {

namespace {

QColor dayCircleFaded(QColor color, bool outsideRange)
{
    color.setAlphaF(outsideRange ? 0.3F : 0.5F);
    return color;
}

} // namespace

DayCircleLook DayCircleLook::of(const State &state, const Colors &colors)
{
    DayCircleLook look;
    look.filled = state.isFilled;
    look.gradient = state.isFilled && !colors.flat;
    if (state.isFilled) {
        if (state.isSelected) {
            look.borderWidth = 2;
            look.borderColor = QColor(255, 255, 255, 230);
        }
    } else if (state.isToday) {
        look.borderWidth = 2;
        look.borderColor = colors.accent;
    } else if (state.isSelected) {
        look.borderWidth = 1.5;
        look.borderColor = colors.accent;
    } else {
        look.borderWidth = 1;
        look.borderColor = dayCircleFaded(colors.primaryText, state.isOutsideRange);
    }
    look.showsCheck = state.isFilled && state.showCheck;
    look.checkSize = 0.6 * state.size;
    look.checkColor = colors.onAccent;
    look.labelPixelSize = state.fontSize.value_or(0.45 * state.size);
    look.labelBold = state.isFilled || state.isToday || state.isSelected;
    if (state.isFilled)
        look.labelColor = Qt::white;
    else if (state.isToday || state.isSelected)
        look.labelColor = colors.accent;
    else
        look.labelColor = dayCircleFaded(colors.primaryText, state.isOutsideRange);
    return look;
}

} // namespace movara
