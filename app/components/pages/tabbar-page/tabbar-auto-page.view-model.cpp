#include "components/pages/tabbar-page/tabbar-auto-page.view-model.h"

#include "auto_router/routed-page.h"
#include "auto_router/stack-router.h"
#include "components/shared/app-bar/app-bar.state.h"
#include "components/shared/layout/breakpoints.h"
#include "i18n/locale-settings.h"

#include <QVariantMap>

namespace movara {

namespace {

std::vector<PageRouteInfo> tabRoutes()
{
    std::vector<PageRouteInfo> routes;
    for (const auto &tab : getTabs())
        routes.push_back(tab.route);
    return routes;
}

} // namespace

TabbarAutoPageViewModel::TabbarAutoPageViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_tabs(&tabRoutes)
{
    if (m_services.startPage)
        m_services.startPage->setParent(this);
    connect(&m_tabs, &TabRouter::pagesChanged, this, &TabbarAutoPageViewModel::pagesChanged);
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this, &TabbarAutoPageViewModel::tabsChanged);
    if (AppBarState *bar = m_services.appBar) {
        // The large tab bar and the bottom bar drive one tab router. Only a press moves it: the bar follows
        // the router's own changes (a link into another tab) without sending them back.
        connect(bar, &AppBarState::tabActivated, this, &TabbarAutoPageViewModel::selectTab);
        connect(this, &TabbarAutoPageViewModel::pagesChanged, bar, [this, bar] {
            if (activeIndex() >= 0)
                bar->selectTab(activeIndex());
        });
    }
}

TabbarAutoPageViewModel::~TabbarAutoPageViewModel() = default;

void TabbarAutoPageViewModel::setNavigator(StackRouter *navigator)
{
    if (navigator == m_tabs.navigator())
        return;
    m_tabs.setNavigator(navigator);
    emit navigatorChanged();
}

QVariantList TabbarAutoPageViewModel::tabs() const
{
    QVariantList list;
    for (const auto &tab : getTabs())
        list.append(QVariantMap{{QStringLiteral("label"), tab.label}, {QStringLiteral("icon"), tab.icon}});
    return list;
}

bool TabbarAutoPageViewModel::showsOrganizationCreation() const
{
    return m_services.needsOrganization && m_services.needsOrganization();
}

void TabbarAutoPageViewModel::selectTab(int index)
{
    m_tabs.selectTab(index);
}

bool TabbarAutoPageViewModel::showsBottomBar(qreal windowWidth)
{
    return breakpoints::isSmallScreen(windowWidth);
}

void TabbarAutoPageViewModel::refresh()
{
    emit organizationChanged();
}

} // namespace movara
