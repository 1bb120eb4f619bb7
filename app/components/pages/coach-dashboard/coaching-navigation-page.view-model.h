#pragma once

#include "components/pages/tabbar-page/tab-bar-page-item.h"
#include "components/shared/layout/tab-router.h"
#include "models/organization.model.h"
#include "models/user.model.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {
class MovaraStartPageViewModel;
class ProfileSettingsMenuViewModel;
class StackRouter;
} // namespace movara

namespace movara::coaching {

/// The workspace's navigation in its three sections, Clients, Content and Business, labelled in the current
/// language; built anew at each call. An item's place in the flattened list is its tab index.
std::vector<TabBarSection> getTabSections();
/// The items of getTabSections, in order.
std::vector<TabBarPageItem> getTabs();

/// The coach's workspace: the eleven pages of its navigation over the workspace's nested navigator (each
/// kept alive once visited), the navigation as a fixed column from 992 pixels for a coach and as a drawer
/// otherwise, the loading screen until the organisation is known, and the start page for a signed-in user
/// who belongs to no organisation.
class CoachingNavigationPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The workspace's route makes it.")
    Q_MOC_INCLUDE("auto_router/stack-router.h")
    Q_MOC_INCLUDE("components/pages/home-page/movara-start-page.view-model.h")
    Q_MOC_INCLUDE("components/shared/profile/profile-settings-menu.view-model.h")
    Q_PROPERTY(movara::StackRouter *navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)
    /// The window's width, which the page hands over.
    Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY layoutChanged)
    Q_PROPERTY(bool showsColumn READ showsColumn NOTIFY layoutChanged)
    Q_PROPERTY(bool showsStartPage READ showsStartPage NOTIFY accountChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY accountChanged)
    /// One map per section: "title" and "items", each item a map of "title", "icon", "index", "badge" and
    /// "countsUnreadMessages".
    Q_PROPERTY(QVariantList sections READ sections NOTIFY sectionsChanged)
    Q_PROPERTY(int tabCount READ tabCount CONSTANT)
    Q_PROPERTY(int activeIndex READ activeIndex NOTIFY pagesChanged)
    Q_PROPERTY(QList<QObject *> tabPages READ tabPages NOTIFY pagesChanged)
    Q_PROPERTY(QList<QObject *> overlayPages READ overlayPages NOTIFY pagesChanged)
    Q_PROPERTY(QString username READ username NOTIFY accountChanged)
    Q_PROPERTY(QString email READ email NOTIFY accountChanged)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY accountChanged)
    Q_PROPERTY(QString organizationName READ organizationName NOTIFY accountChanged)
    Q_PROPERTY(QString organizationLogo READ organizationLogo NOTIFY accountChanged)
    /// Whether the content search is there to open; until it is, "Quick Actions" is not offered.
    Q_PROPERTY(bool offersQuickActions READ offersQuickActions CONSTANT)
    Q_PROPERTY(movara::MovaraStartPageViewModel *startPage READ startPage CONSTANT)
    Q_PROPERTY(movara::ProfileSettingsMenuViewModel *profileMenu READ profileMenu CONSTANT)
public:
    struct Services {
        /// The signed-in user's document; none while it has not arrived or nobody is signed in.
        std::function<std::optional<User>()> user;
        std::function<std::optional<std::string>()> organizationId;
        /// The loaded organisation; none until it has loaded.
        std::function<std::optional<Organization>()> organization;
        /// Makes the client app's home the whole stack.
        std::function<void()> openUserView;
        /// Opens the global content search; none while it is not there.
        std::function<void()> openQuickActions;
        /// The start page's and the account menu's models, which the workspace owns.
        MovaraStartPageViewModel *startPage = nullptr;
        ProfileSettingsMenuViewModel *profileMenu = nullptr;
    };

    explicit CoachingNavigationPageViewModel(Services services, QObject *parent = nullptr);
    ~CoachingNavigationPageViewModel() override;

    StackRouter *navigator() const { return m_tabs.navigator(); }
    /// Follows the workspace's navigator; the workspace opened without a page shows its first tab.
    void setNavigator(StackRouter *navigator);
    double windowWidth() const { return m_windowWidth; }
    void setWindowWidth(double width);
    /// The fixed column: at 992 pixels and more, for a coach.
    bool showsColumn() const;
    /// A tap on an item closes the drawer first below 992 pixels.
    bool closesDrawerOnSelect() const;
    bool showsStartPage() const;
    bool isLoading() const;
    QVariantList sections() const;
    int tabCount() const { return m_tabs.tabCount(); }
    int activeIndex() const { return m_tabs.activeIndex(); }
    QList<QObject *> tabPages() const { return m_tabs.tabPages(); }
    QList<QObject *> overlayPages() const { return m_tabs.overlayPages(); }
    QString username() const;
    QString email() const;
    QString avatarUrl() const;
    QString organizationName() const;
    QString organizationLogo() const;
    bool offersQuickActions() const { return bool(m_services.openQuickActions); }
    MovaraStartPageViewModel *startPage() const { return m_services.startPage; }
    ProfileSettingsMenuViewModel *profileMenu() const { return m_services.profileMenu; }

    /// A tap on a navigation item: below 992 pixels the drawer closes first, then the item's page shows.
    Q_INVOKABLE void selectItem(int index);
    Q_INVOKABLE void goUserView();
    Q_INVOKABLE void openQuickActions();

public slots:
    /// The user's document or the organisation changed: the page is built again from them.
    void refresh();

signals:
    void navigatorChanged();
    void layoutChanged();
    void accountChanged();
    void sectionsChanged();
    void pagesChanged();
    /// The drawer is to close, before the page switches.
    void drawerCloseRequested();

private:
    Services m_services;
    TabRouter m_tabs;
    double m_windowWidth = 0;
};

} // namespace movara::coaching
