#include "components/pages/tabbar-page/tabbar-auto-page.view-model.h"

#include "auto_router/routed-page.h"
#include "auto_router/stack-router.h"
#include "components/shared/app-bar/app-bar.state.h"
#include "components/shared/layout/breakpoints.h"
#include "i18n/locale-settings.h"

#include <QVariantMap>

namespace movara {

TabbarAutoPageViewModel::TabbarAutoPageViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this, &TabbarAutoPageViewModel::tabsChanged);
    if (AppBarState *bar = m_services.appBar) {
        // The large tab bar and the bottom bar drive one tab router.
        connect(bar, &AppBarState::activeTabChanged, this, [this, bar] { selectTab(bar->activeTab()); });
        connect(this, &TabbarAutoPageViewModel::pagesChanged, bar, [this, bar] {
            if (activeIndex() >= 0)
                bar->selectTab(activeIndex());
        });
    }
}

TabbarAutoPageViewModel::~TabbarAutoPageViewModel() = default;

void TabbarAutoPageViewModel::setNavigator(StackRouter *navigator)
{
    if (navigator == m_navigator)
        return;
    disconnect(m_stackConnection);
    m_navigator = navigator;
    if (m_navigator) {
        std::set<std::string> tabRoutes;
        for (const auto &tab : getTabs())
            tabRoutes.insert(tab.route.routeName);
        m_navigator->keepPagesAlive(std::move(tabRoutes));
        m_stackConnection = connect(m_navigator, &StackRouter::stackChanged, this, &TabbarAutoPageViewModel::followNavigator);
    }
    emit navigatorChanged();
    followNavigator();
}

QVariantList TabbarAutoPageViewModel::tabs() const
{
    QVariantList list;
    for (const auto &tab : getTabs())
        list.append(QVariantMap{{QStringLiteral("label"), tab.label}, {QStringLiteral("icon"), tab.icon}});
    return list;
}

int TabbarAutoPageViewModel::tabOf(const QString &routeName) const
{
    const auto tabs = getTabs();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (QString::fromStdString(tabs[i].route.routeName) == routeName)
            return static_cast<int>(i);
    }
    return -1;
}

int TabbarAutoPageViewModel::activeIndex() const
{
    if (!m_navigator || m_navigator->depth() == 0)
        return -1;
    return tabOf(m_navigator->stack().front()->routeName());
}

QList<QObject *> TabbarAutoPageViewModel::tabPages() const
{
    QList<QObject *> pages;
    for (const auto &tab : getTabs())
        pages.append(m_navigator ? m_navigator->pageOf(tab.route.routeName) : nullptr);
    return pages;
}

QList<QObject *> TabbarAutoPageViewModel::overlayPages() const
{
    QList<QObject *> pages;
    if (!m_navigator)
        return pages;
    const auto &stack = m_navigator->stack();
    for (std::size_t i = activeIndex() >= 0 ? 1 : 0; i < stack.size(); ++i)
        pages.append(stack[i]);
    return pages;
}

bool TabbarAutoPageViewModel::showsOrganizationCreation() const
{
    return m_services.needsOrganization && m_services.needsOrganization();
}

void TabbarAutoPageViewModel::selectTab(int index)
{
    const auto tabs = getTabs();
    if (!m_navigator || index < 0 || index >= static_cast<int>(tabs.size()))
        return;
    // The active tab's own pages above it stay; tapping it again changes nothing.
    if (index == activeIndex())
        return;
    m_navigator->replaceAll({tabs[static_cast<std::size_t>(index)].route});
}

bool TabbarAutoPageViewModel::showsBottomBar(qreal windowWidth)
{
    return breakpoints::isSmallScreen(windowWidth);
}

void TabbarAutoPageViewModel::refresh()
{
    emit organizationChanged();
}

void TabbarAutoPageViewModel::followNavigator()
{
    emit pagesChanged();
}

} // namespace movara
