#pragma once

#include "auto_router/stack-router.h"
#include "components/pages/home-page/movara-start-page.view-model.h"
#include "components/pages/tabbar-page/tab-bar-page-item.h"
#include "components/shared/layout/tab-router.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace movara {

class AppBarState;

/// The frame of the client app: four tabs over the shell's nested navigator, each tab's page kept alive
/// once visited, the bottom bar on narrow windows, and the organisation creation in place of everything for
/// a user of the coaching platform who belongs to no organisation: the start page, from which the user
/// creates one.
class TabbarAutoPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell's route makes it.")
    /// The shell's nested navigator, handed over by the page once it has one.
    Q_PROPERTY(movara::StackRouter *navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)
    Q_PROPERTY(int tabCount READ tabCount CONSTANT)
    /// One map per tab: "label", "icon".
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY tabsChanged)
    /// The tab whose page is the navigator's first; -1 when that page is no tab.
    Q_PROPERTY(int activeIndex READ activeIndex NOTIFY pagesChanged)
    /// Per tab its page, null until the tab was first visited.
    Q_PROPERTY(QList<QObject *> tabPages READ tabPages NOTIFY pagesChanged)
    /// The navigator's pages that stand above the tabs (opened inside the shell), lowest first.
    Q_PROPERTY(QList<QObject *> overlayPages READ overlayPages NOTIFY pagesChanged)
    Q_PROPERTY(bool showsOrganizationCreation READ showsOrganizationCreation NOTIFY organizationChanged)
    /// What a user without organisation sees; null in views without one.
    Q_PROPERTY(movara::MovaraStartPageViewModel *startPage READ startPage CONSTANT)
public:
    struct Services {
        /// Whether the signed-in user's record is loaded and names no organisation on the coaching platform.
        std::function<bool()> needsOrganization;
        /// The large tab bar of the moment; none in views without one.
        AppBarState *appBar = nullptr;
        /// The start page of a user without organisation; the shell takes it over.
        MovaraStartPageViewModel *startPage = nullptr;
    };

    explicit TabbarAutoPageViewModel(Services services, QObject *parent = nullptr);
    ~TabbarAutoPageViewModel() override;

    StackRouter *navigator() const { return m_tabs.navigator(); }
    void setNavigator(StackRouter *navigator);
    int tabCount() const { return m_tabs.tabCount(); }
    QVariantList tabs() const;
    int activeIndex() const { return m_tabs.activeIndex(); }
    QList<QObject *> tabPages() const { return m_tabs.tabPages(); }
    QList<QObject *> overlayPages() const { return m_tabs.overlayPages(); }
    bool showsOrganizationCreation() const;
    MovaraStartPageViewModel *startPage() const { return m_services.startPage; }

    /// Shows the tab's page, made the first time and kept afterwards. Another tab than the active one only.
    Q_INVOKABLE void selectTab(int index);
    /// Whether the window is narrow enough for the bottom bar; the wide one shows the large tab bar instead.
    Q_INVOKABLE static bool showsBottomBar(qreal windowWidth);

public slots:
    /// The user's record changed: the organisation is read again.
    void refresh();

signals:
    void navigatorChanged();
    void tabsChanged();
    void pagesChanged();
    void organizationChanged();

private:
    Services m_services;
    TabRouter m_tabs;
};

} // namespace movara
