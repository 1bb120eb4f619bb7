#include "auto_router/route-location.h"

#include <QByteArray>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace movara {

std::vector<std::string> pathSegments(const std::string &path)
{
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start)
            segments.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return segments;
}

std::optional<std::string> locationFromLink(const std::string &link, const std::vector<std::string> &ownHosts)
{
    if (link.rfind('/', 0) == 0)
        return link;
    const QUrl url(QString::fromStdString(link), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    const std::string host = url.host().toLower().toStdString();
    const bool own = scheme == QLatin1String("movara") ||
                     ((scheme == QLatin1String("https") || scheme == QLatin1String("http")) && !host.empty() &&
                      std::find(ownHosts.begin(), ownHosts.end(), host) != ownHosts.end());
    if (!own)
        return std::nullopt;
    // Kept as written (still encoded), so that the query and fragment reach the page unchanged.
    std::string location = url.path(QUrl::FullyEncoded).toStdString();
    if (location.empty() || location.front() != '/')
        location.insert(location.begin(), '/');
    // With the App's own scheme the host names the App ("app") or, as the accounts service's mails write
    // "movara://auth/action", the first segment of the location.
    if (scheme == QLatin1String("movara") && !host.empty() && host != "app")
        location = "/" + url.host(QUrl::FullyEncoded).toStdString() + (location == "/" ? "" : location);
    if (url.hasQuery())
        location += "?" + url.query(QUrl::FullyEncoded).toStdString();
    if (url.hasFragment())
        location += "#" + url.fragment(QUrl::FullyEncoded).toStdString();
    return location;
}

std::optional<std::string> launchLocation(const std::vector<std::string> &arguments,
                                          const std::vector<std::string> &ownHosts)
{
    // The first argument is the program; options and file names are not the App's to open.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i].rfind('/', 0) == 0)
            continue;
        if (auto location = locationFromLink(arguments[i], ownHosts))
            return location;
    }
    return std::nullopt;
}

RouteLocation RouteLocation::parse(const std::string &location)
{
    RouteLocation parsed;
    std::string rest = location;
    if (const auto hash = rest.find('#'); hash != std::string::npos) {
        parsed.fragment = rest.substr(hash + 1);
        rest.resize(hash);
    }
    if (const auto question = rest.find('?'); question != std::string::npos) {
        parsed.query = rest.substr(question + 1);
        rest.resize(question);
    }
    parsed.segments = pathSegments(rest);
    return parsed;
}

std::string RouteLocation::path() const
{
    std::string path;
    for (const auto &segment : segments)
        path += "/" + segment;
    return path.empty() ? "/" : path;
}

std::string RouteLocation::toString() const
{
    std::string text = path();
    if (!query.empty())
        text += "?" + query;
    if (!fragment.empty())
        text += "#" + fragment;
    return text;
}

std::map<std::string, std::string> RouteLocation::queryParameters() const
{
    std::map<std::string, std::string> parameters;
    const QUrlQuery parsed(QString::fromStdString(query));
    for (const auto &[name, value] : parsed.queryItems(QUrl::FullyDecoded))
        parameters[name.toStdString()] = value.toStdString();
    return parameters;
}

} // namespace movara
