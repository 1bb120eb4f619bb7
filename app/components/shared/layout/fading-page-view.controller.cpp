#include "fading-page-view.controller.h"

namespace movara {

void FadingPaveViewController::jumpToPage(int page)
{
    if (m_currentPage == page)
        return;
    m_currentPage = page;
    emit currentPageChanged();
}

} // namespace movara
