#include "components/shared/interactive-anatomy-view/interactive-anatomy-layout.h"

#include "blocs/auth.state.h"

#include <algorithm>

namespace movara::anatomy {

namespace {
constexpr double kAnatomyFigureGap = 16;
constexpr double kAnatomyFilterRowMaxWidth = 450;
constexpr double kAnatomyFilterRowPadding = 16;
} // namespace

FigureRowLayout figureRowLayout(double availableWidth, bool female)
{
    FigureRowLayout row;
    const double x = availableWidth / 2 - kAnatomyFigureGap;
    if (x <= 0)
        return row;
    row.hasFigures = true;
    row.figureWidth = x;
    row.slotWidth = (availableWidth - kAnatomyFigureGap) / 2;
    row.front = QSizeF(row.slotWidth, x * figureHeightFactor(frontFigure(female)));
    row.back = QSizeF(row.slotWidth, x * figureHeightFactor(backFigure(female)));
    row.height = std::max(row.front.height(), row.back.height());
    return row;
}

FilterRowLayout filterRowLayout(double availableWidth)
{
    FilterRowLayout row;
    row.width = std::clamp(availableWidth, 0.0, kAnatomyFilterRowMaxWidth);
    row.buttonWidth = std::max(0.0, (row.width - 2 * kAnatomyFilterRowPadding) / 3);
    return row;
}

bool isFemale(std::optional<int64_t> gender)
{
    return gender.value_or(0) != 0;
}

InteractiveAnatomyLayout::InteractiveAnatomyLayout(QObject *parent) : QObject(parent)
{
    if (AuthState *auth = AuthState::Instance::find())
        connect(auth, &AuthState::userChanged, this, &InteractiveAnatomyLayout::refresh);
    refresh();
}

void InteractiveAnatomyLayout::setAvailableWidth(double width)
{
    if (width == m_availableWidth)
        return;
    m_availableWidth = width;
    refresh();
}

void InteractiveAnatomyLayout::refresh()
{
    const AuthState *auth = AuthState::Instance::find();
    m_female = auth && auth->user() && isFemale(auth->user()->gender);
    m_row = figureRowLayout(m_availableWidth, m_female);
    m_filter = filterRowLayout(m_availableWidth);
    emit changed();
}

} // namespace movara::anatomy
