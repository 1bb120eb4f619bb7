#include "page-controller.h"

namespace movara {

void PageController::setInitialPage(int page)
{
    if (page == m_initialPage)
        return;
    const int before = this->page();
    m_initialPage = page;
    emit initialPageChanged();
    if (this->page() != before)
        emit pageChanged();
}

void PageController::setViewportFraction(qreal fraction)
{
    if (qFuzzyCompare(fraction, m_viewportFraction) || fraction <= 0)
        return;
    m_viewportFraction = fraction;
    emit viewportFractionChanged();
}

void PageController::setPage(int page)
{
    if (page == this->page() && m_page >= 0)
        return;
    m_page = page;
    emit pageChanged();
}

} // namespace movara
