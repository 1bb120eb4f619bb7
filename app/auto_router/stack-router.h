#pragma once

#include "auto_router/route-matcher.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <set>
#include <string>
#include <vector>

namespace movara {

class RootRouter;
class RoutedPage;

/// The page stack of one navigator over one route table: the root's, or the one nested in a page whose
/// entry has child routes. AutoRouterView shows it in a StackView.
class StackRouter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators belong to the router.")
    Q_PROPERTY(int depth READ depth NOTIFY stackChanged)
    Q_PROPERTY(QList<QObject *> pages READ pageObjects NOTIFY stackChanged)
    Q_PROPERTY(QString currentRouteName READ currentRouteName NOTIFY stackChanged)
public:
    StackRouter(RootRouter &root, const RouteTable &table, RouteParams inherited, std::string basePath,
                QObject *parent = nullptr);
    ~StackRouter() override;

    int depth() const { return static_cast<int>(m_pages.size()); }
    const std::vector<RoutedPage *> &stack() const { return m_pages; }
    RoutedPage *top() const { return m_pages.empty() ? nullptr : m_pages.back(); }
    QList<QObject *> pageObjects() const;
    QString currentRouteName() const;
    RootRouter &root() const { return m_root; }
    const RouteTable &table() const { return m_table; }

    /// Opens a route on top: here when it is in this navigator's table, in the nested navigator of the
    /// page that holds it otherwise, and on the navigator above when it is in neither. False for a route
    /// that no table has, or when a guard sent the navigation elsewhere.
    bool push(const PageRouteInfo &route);
    /// Replaces the top page with the route.
    bool replace(const PageRouteInfo &route);
    /// Makes the routes this navigator's whole stack; a route of a nested table comes inside the page that
    /// holds it.
    bool replaceAll(const std::vector<PageRouteInfo> &routes);
    /// Closes the top page; the last page of a navigator stays. Asks nobody: for a page that closes itself.
    Q_INVOKABLE bool pop();
    /// A page's way back: closes the top page once a view model of it that guards its leaving lets it go,
    /// and on the root navigator's only page (one a link opened) opens the root's home location instead, so
    /// that no page is left without a way out. False when there is nowhere to go.
    Q_INVOKABLE bool back();
    /// Goes back one page where the user is: in the innermost navigator, among the shown pages' nested ones
    /// and this one, that has a page below its top, which may ask first as with back(). False when there is
    /// nowhere to go back to.
    Q_INVOKABLE bool popTopmost();
    /// Opens a location of the whole App, as a link does.
    Q_INVOKABLE bool navigate(const QString &location);

    /// Makes the matched pages this navigator's stack, keeping the pages at its bottom that show the
    /// same routes (and so their state), and passes each kept page's children on to its own navigator.
    void setStack(const std::vector<RouteMatch> &matches, const RouteLocation &location);

    /// Pages of these routes are kept when they leave the stack and come back, with their state and their
    /// own nested pages, when their route (by name and path parameters) is opened here again: the tabs of a
    /// tab shell.
    void keepPagesAlive(std::set<std::string> routeNames);
    /// The page of the route on the stack, else the kept one; null when there is neither.
    RoutedPage *pageOf(const std::string &routeName) const;
    /// Whether the navigator above is about to give this one the pages its location or route names: a page
    /// shown meanwhile (the view makes it as soon as the stack above changes) leaves its first child to them
    /// rather than making one of its own that is replaced at once.
    bool childrenComing() const { return m_childrenComing; }

signals:
    /// The pages below `kept` are the ones shown before; the rest are new.
    void stackChanged(int kept);

private:
    RoutedPage *makePage(const RouteEntry &entry, const PageRouteInfo &route, const RouteParams &pathParams,
                         const RouteParams &queryParams, const std::string &path);
    RoutedPage *pageForValue(const PageRouteInfo &route);
    /// Takes the pages above `kept` off the stack; those not kept alive leave with the next change.
    void truncate(std::size_t kept);
    /// The user's way back from the top page: its guarding view models may keep it.
    bool leaveTop();
    void releaseLeaving();
    /// Takes a kept page of the route back out of the keeping; null when none is kept.
    RoutedPage *takeKept(const PageRouteInfo &route);
    /// Gives a page its nested pages; a page that came back keeps its own unless some are asked for.
    void openChildren(RoutedPage *page, const std::vector<PageRouteInfo> &children);
    void changed(std::size_t kept, const RoutedPage *previousTop);
    /// changed(), while the navigators of the pages that get children next know that these are coming.
    void changedWithChildrenComing(std::size_t kept, const RoutedPage *previousTop, const std::vector<RoutedPage *> &parents);

    RootRouter &m_root;
    const RouteTable &m_table;
    RouteParams m_inherited;
    std::string m_basePath;
    std::vector<RoutedPage *> m_pages;
    std::set<std::string> m_keepAlive;
    std::vector<RoutedPage *> m_keptPages;
    /// Pages that came back from the keeping in the current change.
    std::set<const RoutedPage *> m_returned;
    /// Pages taken off the stack whose items the view has not let go of yet.
    std::vector<RoutedPage *> m_leaving;
    bool m_childrenComing = false;
};

} // namespace movara
