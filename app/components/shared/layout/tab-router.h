#pragma once

#include "auto_router/page-route-info.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

namespace movara {

class StackRouter;

/// The tabs of a shell over the shell's nested navigator: each tab's page is made when the tab is first
/// shown and kept while the shell lives; pages opened inside the shell stand above the tabs. The tab of the
/// moment is the one whose route is at the bottom of the navigator's stack.
class TabRouter : public QObject {
    Q_OBJECT
public:
    /// The tabs' routes in tab order, read anew at each call (their labels follow the language).
    using Routes = std::function<std::vector<PageRouteInfo>()>;

    explicit TabRouter(Routes routes, QObject *parent = nullptr);

    StackRouter *navigator() const;
    /// Follows the navigator; with initialTab set, an empty navigator opens that tab.
    void setNavigator(StackRouter *navigator, std::optional<int> initialTab = std::nullopt);
    int tabCount() const;
    /// The tab whose page is the navigator's first; -1 when that page is no tab.
    int activeIndex() const;
    /// Per tab its page, null until the tab was first visited.
    QList<QObject *> tabPages() const;
    /// The navigator's pages above the tab (opened inside the shell), lowest first.
    QList<QObject *> overlayPages() const;
    /// Shows the tab's page, as a press on the tab does: the pages opened above the active tab close.
    void selectTab(int index);

signals:
    void pagesChanged();

private:
    int tabOf(const std::string &routeName) const;

    Routes m_routes;
    QPointer<StackRouter> m_navigator;
    QMetaObject::Connection m_stackConnection;
};

} // namespace movara
