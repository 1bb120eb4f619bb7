#include "components/pages/coach-dashboard/coaching-navigation-page.view-model.h"

#include "auto_router/coach-routes.h"
#include "components/pages/home-page/movara-start-page.view-model.h"
#include "components/shared/layout/breakpoints.h"
#include "components/shared/profile/profile-settings-menu.view-model.h"
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"
#include "models/services/model-services.h"

#include <QVariantMap>

namespace movara::coaching {

namespace {

std::vector<PageRouteInfo> workspaceTabRoutes()
{
    std::vector<PageRouteInfo> routes;
    for (const auto &tab : getTabs())
        routes.push_back(tab.route);
    return routes;
}

QString navigationText(const std::optional<std::string> &value)
{
    return value ? QString::fromStdString(*value) : QString();
}

} // namespace

std::vector<TabBarSection> getTabSections()
{
    auto *texts = Texts::instance().coaching()->navigation();
    auto *app = Texts::instance().app()->navigation();
    return {
        {texts->sectionClients(),
         {{texts->dashboard(), CoachHomeRoute(), QStringLiteral("home"), {}},
          {texts->messages(), CoachingChatThreadListRoute(), QStringLiteral("chat_bubble"), {}, true},
          {texts->clients(), CoachUsersRoute(), QStringLiteral("group"), {}}}},
        {texts->sectionContent(),
         {{app->programs(), CoachSchedulesListRoute(false), QStringLiteral("book"), {}},
          {app->workouts(), RoutinesListLazyRoute(), QStringLiteral("sports"), {}},
          {app->exercises(), CoachPresetsListRoute(), QStringLiteral("list"), {}},
          {texts->knowledge(), CoachingKnowledgeListRoute(), QStringLiteral("school"), {}}}},
        {texts->sectionBusiness(),
         {{texts->automation(), CoachingAutomationRoute(), QStringLiteral("motion_photos_auto"), {}},
          {texts->products(), OrganizationProductsManagementRoute(), QStringLiteral("payment"), {}},
          {texts->landingPage(), OrganizationLandingEditRoute(), QStringLiteral("web"), {}},
          {texts->organization(), OrganizationEditRoute(), QStringLiteral("business"), {}}}},
    };
}

std::vector<TabBarPageItem> getTabs()
{
    std::vector<TabBarPageItem> tabs;
    for (auto &section : getTabSections())
        for (auto &item : section.items)
            tabs.push_back(std::move(item));
    return tabs;
}

CoachingNavigationPageViewModel::CoachingNavigationPageViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_tabs(&workspaceTabRoutes)
{
    if (m_services.startPage)
        m_services.startPage->setParent(this);
    if (m_services.profileMenu)
        m_services.profileMenu->setParent(this);
    connect(&m_tabs, &TabRouter::pagesChanged, this, &CoachingNavigationPageViewModel::pagesChanged);
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this,
            &CoachingNavigationPageViewModel::sectionsChanged);
}

CoachingNavigationPageViewModel::~CoachingNavigationPageViewModel() = default;

void CoachingNavigationPageViewModel::setNavigator(StackRouter *navigator)
{
    if (navigator == m_tabs.navigator())
        return;
    // The workspace opened at its root chooses its first page, the dashboard.
    m_tabs.setNavigator(navigator, 0);
    emit navigatorChanged();
}

void CoachingNavigationPageViewModel::setWindowWidth(double width)
{
    if (width == m_windowWidth)
        return;
    m_windowWidth = width;
    emit layoutChanged();
}

bool CoachingNavigationPageViewModel::showsColumn() const
{
    const auto user = m_services.user ? m_services.user() : std::nullopt;
    return !breakpoints::isSmallScreen(m_windowWidth) && user && user->isCoach == true;
}

bool CoachingNavigationPageViewModel::closesDrawerOnSelect() const
{
    return breakpoints::isSmallScreen(m_windowWidth);
}

bool CoachingNavigationPageViewModel::showsStartPage() const
{
    const auto user = m_services.user ? m_services.user() : std::nullopt;
    return user && !user->organizationId;
}

bool CoachingNavigationPageViewModel::isLoading() const
{
    return !(m_services.organizationId && m_services.organizationId());
}

QVariantList CoachingNavigationPageViewModel::sections() const
{
    QVariantList sections;
    int index = 0;
    for (const auto &section : getTabSections()) {
        QVariantList items;
        for (const auto &item : section.items)
            items.append(QVariantMap{{QStringLiteral("title"), item.label},
                                     {QStringLiteral("icon"), item.icon},
                                     {QStringLiteral("index"), index++},
                                     {QStringLiteral("badge"), item.badge},
                                     {QStringLiteral("countsUnreadMessages"), item.countsUnreadMessages}});
        sections.append(QVariantMap{{QStringLiteral("title"), section.title.toUpper()}, {QStringLiteral("items"), items}});
    }
    return sections;
}

QString CoachingNavigationPageViewModel::username() const
{
    const auto user = m_services.user ? m_services.user() : std::nullopt;
    return user && user->username ? navigationText(user->username) : Texts::instance().coaching()->navigation()->noUsername();
}

QString CoachingNavigationPageViewModel::email() const
{
    const auto user = m_services.user ? m_services.user() : std::nullopt;
    return user && user->email ? navigationText(user->email) : Texts::instance().coaching()->navigation()->noEmail();
}

QString CoachingNavigationPageViewModel::avatarUrl() const
{
    const auto user = m_services.user ? m_services.user() : std::nullopt;
    return user && user->userImageUrl ? navigationText(user->userImageUrl) : QString::fromStdString(services::defaultAvatarUrl());
}

QString CoachingNavigationPageViewModel::organizationName() const
{
    const auto organization = m_services.organization ? m_services.organization() : std::nullopt;
    return organization && organization->name ? navigationText(organization->name)
                                              : Texts::instance().coaching()->navigation()->noOrganization();
}

QString CoachingNavigationPageViewModel::organizationLogo() const
{
    const auto organization = m_services.organization ? m_services.organization() : std::nullopt;
    return organization && organization->logoUrl ? navigationText(organization->logoUrl)
                                                 : QString::fromStdString(services::defaultAvatarUrl());
}

void CoachingNavigationPageViewModel::selectItem(int index)
{
    if (closesDrawerOnSelect())
        emit drawerCloseRequested();
    m_tabs.selectTab(index);
}

void CoachingNavigationPageViewModel::goUserView()
{
    if (m_services.openUserView)
        m_services.openUserView();
}

void CoachingNavigationPageViewModel::openQuickActions()
{
    if (m_services.openQuickActions)
        m_services.openQuickActions();
}

void CoachingNavigationPageViewModel::refresh()
{
    emit accountChanged();
    emit layoutChanged();
}

} // namespace movara::coaching
