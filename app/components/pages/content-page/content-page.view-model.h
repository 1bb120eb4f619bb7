#pragma once

#include "auto_router/stack-router.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The Search tab: its three tabs (workouts, exercises, lectures) are the first child routes of the
/// content route, shown in the page's own navigator, which keeps their pages while another tab is shown. The programs and products lists are child routes
/// without a tab; while one of them is shown no tab is selected.
class ContentPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router for its page.")
    /// The navigator of the content route's children; the page hands it over once it has it.
    Q_PROPERTY(movara::StackRouter *tabsRouter READ tabsRouter WRITE setTabsRouter NOTIFY tabsRouterChanged)
    /// The tab of the shown child route; -1 for a child route without a tab.
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
public:
    explicit ContentPageViewModel(QObject *parent = nullptr);

    StackRouter *tabsRouter() const { return m_router; }
    /// A navigator that shows nothing yet opens the first tab.
    void setTabsRouter(StackRouter *router);
    int currentIndex() const;

    /// The route name of each tab, in tab order.
    static QStringList tabRouteNames();
    Q_INVOKABLE void selectTab(int index);

signals:
    void tabsRouterChanged();
    void currentIndexChanged();

private:
    void followTabs();

    QPointer<StackRouter> m_router;
    QMetaObject::Connection m_stackConnection;
};

} // namespace movara
