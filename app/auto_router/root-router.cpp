#include "auto_router/root-router.h"

#include "auto_router/route-data.h"
#include "auto_router/route-location.h"
#include "auto_router/route-matcher.h"
#include "auto_router/stack-router.h"
#include "utils/logging.h"

namespace movara {

namespace {

/// Guards that send each other back and forth would otherwise never settle.
constexpr int kMaxGuardRedirects = 8;

/// This build serves no web host of its own: only links with the App's scheme name a location.
const std::vector<std::string> kOwnHosts;

} // namespace

RootRouter::RootRouter(RouteTable routes, const PageCatalog &catalog, QObject *parent)
    : QObject(parent), m_routes(std::move(routes)), m_catalog(catalog)
{
    m_routes.validate();
    m_navigator = new StackRouter(*this, m_routes, {}, "", this);
}

RootRouter::~RootRouter()
{
    // The navigators' pages refer to the table, so they go first.
    delete m_navigator;
}

bool RootRouter::navigate(const QString &location)
{
    return navigate(location.toStdString());
}

bool RootRouter::openLaunchLink(const QStringList &arguments)
{
    std::vector<std::string> texts;
    for (const QString &argument : arguments)
        texts.push_back(argument.toStdString());
    const auto location = launchLocation(texts, kOwnHosts);
    return location && navigate(*location);
}

bool RootRouter::openLink(const QString &link)
{
    const auto location = locationFromLink(link.toStdString(), kOwnHosts);
    return location && navigate(*location);
}

bool RootRouter::navigate(const std::string &location)
{
    const auto resolution = resolveLocation(m_routes, location);
    if (!resolution) {
        log().warning("No page matches the location " + location);
        return false;
    }
    if (const auto elsewhere = guardRedirect(resolution->stack, resolution->location))
        return redirect(*elsewhere);
    m_redirects = 0;
    m_location = resolution->location.toString();
    m_navigator->setStack(resolution->stack, resolution->location);
    emit locationChanged();
    return true;
}

bool RootRouter::redirect(const std::string &location)
{
    if (++m_redirects > kMaxGuardRedirects) {
        m_redirects = 0;
        log().warning("The guards keep redirecting; the navigation to " + location + " is dropped");
        return false;
    }
    navigate(location);
    // The navigation that was asked for did not happen, whatever the redirect did.
    return false;
}

std::optional<std::string> RootRouter::guardRedirect(const RouteEntry &entry, const RouteData &entering) const
{
    for (const auto &guard : entry.guards) {
        if (auto elsewhere = guard->redirectFor(entering))
            return elsewhere;
    }
    return std::nullopt;
}

std::optional<std::string> RootRouter::guardRedirect(const std::vector<RouteMatch> &matches,
                                                     const RouteLocation &location) const
{
    for (const auto &match : matches) {
        RouteData entering;
        entering.route.routeName = match.entry->routeName;
        entering.route.rawPathParams = match.ownParams;
        entering.pathParams = match.pathParams;
        entering.queryParams = location.queryParameters();
        entering.matchedPath = match.path;
        if (auto elsewhere = guardRedirect(*match.entry, entering))
            return elsewhere;
        if (auto elsewhere = guardRedirect(match.children, location))
            return elsewhere;
    }
    return std::nullopt;
}

void RootRouter::reportScreen(const std::string &routeName) const
{
    const std::string screen = routeName.empty() ? kUnknownRouteName : routeName;
    for (const auto &observer : m_observers)
        observer(screen);
}

} // namespace movara
