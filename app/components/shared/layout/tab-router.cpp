#include "components/shared/layout/tab-router.h"

#include "auto_router/routed-page.h"
#include "auto_router/stack-router.h"

#include <set>

namespace movara {

TabRouter::TabRouter(Routes routes, QObject *parent) : QObject(parent), m_routes(std::move(routes)) {}

StackRouter *TabRouter::navigator() const
{
    return m_navigator;
}

void TabRouter::setNavigator(StackRouter *navigator, std::optional<int> initialTab)
{
    if (navigator == m_navigator)
        return;
    disconnect(m_stackConnection);
    m_navigator = navigator;
    if (m_navigator) {
        std::set<std::string> tabRoutes;
        for (const auto &route : m_routes())
            tabRoutes.insert(route.routeName);
        m_navigator->keepPagesAlive(std::move(tabRoutes));
        m_stackConnection = connect(m_navigator, &StackRouter::stackChanged, this, &TabRouter::pagesChanged);
        if (initialTab && m_navigator->depth() == 0 && !m_navigator->childrenComing())
            selectTab(*initialTab);
    }
    emit pagesChanged();
}

int TabRouter::tabCount() const
{
    return static_cast<int>(m_routes().size());
}

int TabRouter::tabOf(const std::string &routeName) const
{
    const auto routes = m_routes();
    for (std::size_t i = 0; i < routes.size(); ++i)
        if (routes[i].routeName == routeName)
            return static_cast<int>(i);
    return -1;
}

int TabRouter::activeIndex() const
{
    if (!m_navigator || m_navigator->depth() == 0)
        return -1;
    return tabOf(m_navigator->stack().front()->routeName().toStdString());
}

QList<QObject *> TabRouter::tabPages() const
{
    QList<QObject *> pages;
    for (const auto &route : m_routes())
        pages.append(m_navigator ? m_navigator->pageOf(route.routeName) : nullptr);
    return pages;
}

QList<QObject *> TabRouter::overlayPages() const
{
    QList<QObject *> pages;
    if (!m_navigator)
        return pages;
    const auto &stack = m_navigator->stack();
    for (std::size_t i = activeIndex() >= 0 ? 1 : 0; i < stack.size(); ++i)
        pages.append(stack[i]);
    return pages;
}

void TabRouter::selectTab(int index)
{
    const auto routes = m_routes();
    if (!m_navigator || index < 0 || index >= static_cast<int>(routes.size()))
        return;
    // The active tab with pages opened above it (the messages, say) comes back to the top, the same page.
    if (index == activeIndex()) {
        while (m_navigator->depth() > 1 && m_navigator->pop()) {
        }
        return;
    }
    m_navigator->replaceAll({routes[static_cast<std::size_t>(index)]});
}

} // namespace movara
