#include "auto_router/stack-router.h"

#include "auto_router/root-router.h"
#include "auto_router/routed-page.h"
#include "utils/logging.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace movara {

namespace {

const RouteEntry *entryNamed(const RouteTable &table, const std::string &routeName)
{
    for (const auto &entry : table.routes) {
        if (entry.routeName == routeName)
            return &entry;
    }
    return nullptr;
}

/// The entry's path with the route's own parameters in place of its ":name" segments.
std::string filledPath(const std::string &basePath, const RouteEntry &entry, const RouteParams &params)
{
    std::string path = basePath;
    for (const auto &segment : pathSegments(entry.path)) {
        const auto found = segment.size() > 1 && segment.front() == ':' ? params.find(segment.substr(1)) : params.end();
        path += "/" + (found != params.end() ? found->second : segment);
    }
    return path.empty() ? "/" : path;
}

RouteParams merged(RouteParams below, const RouteParams &over)
{
    for (const auto &[name, value] : over)
        below[name] = value;
    return below;
}

/// The route wrapped in the routes of the entries that hold it, outermost first.
PageRouteInfo wrapped(const std::vector<const RouteEntry *> &chain, const PageRouteInfo &route)
{
    PageRouteInfo value = route;
    for (auto entry = chain.rbegin() + 1; entry != chain.rend(); ++entry) {
        PageRouteInfo holder;
        holder.routeName = (*entry)->routeName;
        holder.initialChildren.push_back(std::move(value));
        value = std::move(holder);
    }
    return value;
}

const RouteEntry *initialEntry(const RouteTable &table)
{
    for (const auto &entry : table.routes) {
        if (entry.initial && entry.initial())
            return &entry;
    }
    return nullptr;
}

} // namespace

StackRouter::StackRouter(RootRouter &root, const RouteTable &table, RouteParams inherited, std::string basePath,
                         QObject *parent)
    : QObject(parent), m_root(root), m_table(table), m_inherited(std::move(inherited)),
      m_basePath(basePath == "/" ? "" : std::move(basePath))
{
}

StackRouter::~StackRouter() = default;

QList<QObject *> StackRouter::pageObjects() const
{
    QList<QObject *> pages;
    for (RoutedPage *page : m_pages)
        pages.append(page);
    return pages;
}

QString StackRouter::currentRouteName() const
{
    return top() ? top()->routeName() : QString();
}

bool StackRouter::navigate(const QString &location)
{
    return m_root.navigate(location);
}

RoutedPage *StackRouter::makePage(const RouteEntry &entry, const PageRouteInfo &route, const RouteParams &pathParams,
                                  const RouteParams &queryParams, const std::string &path)
{
    if (RoutedPage *kept = takeKept(route))
        return kept;
    RouteData data{route, pathParams, queryParams, path};
    return new RoutedPage(*this, entry, std::move(data));
}

void StackRouter::setStack(const std::vector<RouteMatch> &matches, const RouteLocation &location)
{
    const RoutedPage *previousTop = top();
    std::size_t kept = 0;
    while (kept < m_pages.size() && kept < matches.size()) {
        PageRouteInfo matched{matches[kept].entry->routeName, nullptr, matches[kept].ownParams, {}, {}};
        if (!m_pages[kept]->route().sameRouteAs(matched))
            break;
        ++kept;
    }
    truncate(kept);
    const auto query = location.queryParameters();
    for (std::size_t i = kept; i < matches.size(); ++i) {
        const RouteMatch &match = matches[i];
        PageRouteInfo route{match.entry->routeName, nullptr, match.ownParams, {}, {}};
        // The page sees the location's query; its route records none, so that equal routes stay equal.
        m_pages.push_back(makePage(*match.entry, route, match.pathParams, query, match.path));
    }
    std::vector<RoutedPage *> parents;
    for (std::size_t i = kept; i < matches.size(); ++i)
        if (!matches[i].children.empty())
            parents.push_back(m_pages[i]);
    if (kept != matches.size() || top() != previousTop)
        changedWithChildrenComing(kept, previousTop, parents);
    releaseLeaving();
    // Children after their parents, so that screens are reported from the outside in. A location that names
    // no child leaves a page's navigator alone: a page shown just now may have chosen its first child itself.
    for (std::size_t i = 0; i < matches.size(); ++i) {
        if (StackRouter *children = m_pages[i]->childRouter(); children && !matches[i].children.empty())
            children->setStack(matches[i].children, location);
    }
    m_returned.clear();
}

RoutedPage *StackRouter::pageForValue(const PageRouteInfo &route)
{
    const RouteEntry *entry = entryNamed(m_table, route.routeName);
    if (!entry)
        return nullptr;
    const RouteParams pathParams = merged(m_inherited, route.rawPathParams);
    const std::string path = filledPath(m_basePath, *entry, route.rawPathParams);
    RouteData entering{route, pathParams, route.queryParams, path};
    if (const auto elsewhere = m_root.guardRedirect(*entry, entering)) {
        m_root.redirect(*elsewhere);
        return nullptr;
    }
    return makePage(*entry, route, pathParams, route.queryParams, path);
}

bool StackRouter::push(const PageRouteInfo &route)
{
    const auto chain = findRoute(m_table, route.routeName);
    const bool here = chain.size() == 1;
    // A route of the top page's own tables opens there, also when another table of this one has it too.
    if (!here && top() && top()->childRouter() && !findRoute(top()->childRouter()->table(), route.routeName).empty())
        return top()->childRouter()->push(route);
    if (chain.empty()) {
        if (auto *holder = qobject_cast<RoutedPage *>(parent()))
            return qobject_cast<StackRouter *>(holder->parent())->push(route);
        log().warning("No route is named " + route.routeName);
        return false;
    }

    const PageRouteInfo value = wrapped(chain, route);
    RoutedPage *page = pageForValue(value);
    if (!page)
        return false;
    const RoutedPage *previousTop = top();
    m_pages.push_back(page);
    changedWithChildrenComing(m_pages.size() - 1, previousTop,
                              value.initialChildren.empty() ? std::vector<RoutedPage *>{} : std::vector<RoutedPage *>{page});
    openChildren(page, value.initialChildren);
    return true;
}

bool StackRouter::replace(const PageRouteInfo &route)
{
    if (!entryNamed(m_table, route.routeName))
        return push(route);
    RoutedPage *page = pageForValue(route);
    if (!page)
        return false;
    const RoutedPage *previousTop = top();
    truncate(m_pages.empty() ? 0 : m_pages.size() - 1);
    m_pages.push_back(page);
    changedWithChildrenComing(m_pages.size() - 1, previousTop,
                              route.initialChildren.empty() ? std::vector<RoutedPage *>{} : std::vector<RoutedPage *>{page});
    openChildren(page, route.initialChildren);
    return true;
}

bool StackRouter::replaceAll(const std::vector<PageRouteInfo> &given)
{
    // A route of a nested table stands in the page of the entry that holds it, as push does it.
    std::vector<PageRouteInfo> routes;
    for (const auto &route : given) {
        const auto chain = entryNamed(m_table, route.routeName) ? std::vector<const RouteEntry *>{}
                                                                : findRoute(m_table, route.routeName);
        routes.push_back(chain.size() > 1 ? wrapped(chain, route) : route);
    }
    std::vector<RoutedPage *> pages;
    for (const auto &route : routes) {
        RoutedPage *page = pageForValue(route);
        if (!page) {
            qDeleteAll(pages);
            return false;
        }
        pages.push_back(page);
    }
    // No route given: the child marked initial, when there is one.
    if (routes.empty()) {
        if (const RouteEntry *initial = initialEntry(m_table)) {
            PageRouteInfo route{initial->routeName, nullptr, {}, {}, {}};
            if (RoutedPage *page = pageForValue(route))
                pages.push_back(page);
        }
    }
    const RoutedPage *previousTop = top();
    truncate(0);
    m_pages = pages;
    std::vector<RoutedPage *> parents;
    for (std::size_t i = 0; i < m_pages.size() && i < routes.size(); ++i)
        if (!routes[i].initialChildren.empty())
            parents.push_back(m_pages[i]);
    changedWithChildrenComing(0, previousTop, parents);
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        openChildren(m_pages[i], i < routes.size() ? routes[i].initialChildren : std::vector<PageRouteInfo>{});
    return true;
}

bool StackRouter::pop()
{
    if (m_pages.size() <= 1)
        return false;
    const RoutedPage *previousTop = top();
    truncate(m_pages.size() - 1);
    changed(m_pages.size(), previousTop);
    return true;
}

bool StackRouter::leaveTop()
{
    if (m_pages.size() <= 1)
        return false;
    // The user went back: a page with work to save asks first, and closes itself with pop().
    if (top()->interceptsLeave())
        return true;
    return pop();
}

bool StackRouter::back()
{
    if (leaveTop())
        return true;
    const std::string &home = m_root.homeLocation();
    if (m_root.navigator() != this || home.empty())
        return false;
    return m_root.navigate(home);
}

bool StackRouter::popTopmost()
{
    if (top() && top()->childRouter() && top()->childRouter()->popTopmost())
        return true;
    return leaveTop();
}

void StackRouter::truncate(std::size_t kept)
{
    while (m_pages.size() > kept) {
        RoutedPage *page = m_pages.back();
        m_pages.pop_back();
        if (m_keepAlive.count(page->route().routeName) != 0) {
            // One kept page per route: an older one of the same route gives way.
            if (RoutedPage *older = takeKept(page->route()))
                m_leaving.push_back(older);
            m_returned.erase(page);
            m_keptPages.push_back(page);
            continue;
        }
        m_leaving.push_back(page);
    }
}

void StackRouter::releaseLeaving()
{
    // The view lets go of a leaving page's item while it follows the change, and the item's bindings read the
    // page's view models until the item is gone: the page (with its view models) goes after the item.
    for (RoutedPage *page : std::exchange(m_leaving, {}))
        page->deleteLater();
}

void StackRouter::keepPagesAlive(std::set<std::string> routeNames)
{
    m_keepAlive = std::move(routeNames);
}

RoutedPage *StackRouter::pageOf(const std::string &routeName) const
{
    for (RoutedPage *page : m_pages) {
        if (page->route().routeName == routeName)
            return page;
    }
    for (RoutedPage *page : m_keptPages) {
        if (page->route().routeName == routeName)
            return page;
    }
    return nullptr;
}

RoutedPage *StackRouter::takeKept(const PageRouteInfo &route)
{
    // The argument record does not count: a tab opened by its path and by its route value is one page.
    const auto found = std::find_if(m_keptPages.begin(), m_keptPages.end(), [&route](RoutedPage *page) {
        return page->route().routeName == route.routeName && page->route().rawPathParams == route.rawPathParams;
    });
    if (found == m_keptPages.end())
        return nullptr;
    RoutedPage *page = *found;
    m_keptPages.erase(found);
    m_returned.insert(page);
    return page;
}

void StackRouter::openChildren(RoutedPage *page, const std::vector<PageRouteInfo> &children)
{
    const bool returned = m_returned.erase(page) != 0;
    StackRouter *navigator = page->childRouter();
    if (!navigator)
        return;
    // The view builds a page as soon as the stack changes, and a page may choose its first child then; a route
    // that names no child opens the initial one only where nothing was chosen.
    if (!children.empty() || (!returned && navigator->depth() == 0))
        navigator->replaceAll(children);
}

void StackRouter::changedWithChildrenComing(std::size_t kept, const RoutedPage *previousTop,
                                            const std::vector<RoutedPage *> &parents)
{
    std::vector<QPointer<StackRouter>> waiting;
    for (RoutedPage *page : parents)
        if (StackRouter *navigator = page->childRouter()) {
            navigator->m_childrenComing = true;
            waiting.emplace_back(navigator);
        }
    changed(kept, previousTop);
    for (const QPointer<StackRouter> &navigator : waiting)
        if (navigator)
            navigator->m_childrenComing = false;
}

void StackRouter::changed(std::size_t kept, const RoutedPage *previousTop)
{
    emit stackChanged(static_cast<int>(kept));
    releaseLeaving();
    if (top() && top() != previousTop)
        m_root.reportScreen(top()->route().routeName);
}

} // namespace movara
