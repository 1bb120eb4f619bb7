#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A location inside the App, as links and the address of a page write it: a path of segments, then
/// an optional query and fragment, both kept exactly as written so that redirects carry them over.
struct RouteLocation {
    std::vector<std::string> segments;
    /// The text after "?", without it; empty when there is none.
    std::string query;
    /// The text after "#", without it; empty when there is none.
    std::string fragment;

    /// Splits "/a/b?x=1#top"; empty segments (doubled or trailing slashes) are dropped.
    static RouteLocation parse(const std::string &location);
    /// "/a/b", "/" for no segments.
    std::string path() const;
    /// The path with its query and fragment.
    std::string toString() const;
    /// The query's parameters, decoded; a repeated name keeps its last value.
    std::map<std::string, std::string> queryParameters() const;
};

/// Where the accounts service's mails link to ("movara://auth/action?mode=signIn&...").
inline constexpr const char *kAccountsActionPath = "/auth/action";

/// The location inside the App that a link from outside names: the path, query and fragment of a link with
/// the App's own scheme ("movara:/posts/p1", "movara://app/posts/p1"), or of a web link to one of the
/// App's own hosts ("https://app.movara.app/posts/p1"). None for any other link, which is not the App's to
/// open. A bare location ("/posts/p1") is taken as it is.
/// Any host but "app" on the App's scheme is the location's first segment: "movara://auth/action" is
/// "/auth/action".
std::optional<std::string> locationFromLink(const std::string &link, const std::vector<std::string> &ownHosts);

/// The location named by the first of the program's arguments (after the program itself) that is a link
/// of the App's, as a desktop launcher passes a clicked link; none when no argument is one. A bare path is
/// a file name there, not a location.
std::optional<std::string> launchLocation(const std::vector<std::string> &arguments,
                                          const std::vector<std::string> &ownHosts);

/// The segments of a table path: "/coaching" and "coaching" both give {"coaching"}.
std::vector<std::string> pathSegments(const std::string &path);

} // namespace movara
