#pragma once

#include "auto_router/route-guard.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace movara {

struct RouteEntry;

/// One table of routes: redirects are tried first, then the entries, each in its order.
struct RouteTable {
    /// A whole-path redirect: its ":name" segments match any one segment and fill the same names of the
    /// target; the query and fragment of the requested location carry over.
    struct Redirect {
        std::string path;
        /// Asked each time the redirect matches, so a target may depend on the state of that moment.
        std::function<std::string()> target;
    };

    std::vector<Redirect> redirects;
    std::vector<RouteEntry> routes;

    /// Throws RouteConfigError on two equal route names, more than one initial entry, a root path
    /// without a leading "/" or a child path with one; child tables are checked too.
    void validate(bool isRoot = true) const;
};

/// One row of a route table.
struct RouteEntry {
    /// A root entry's path begins with "/", a child's does not; ":name" captures one segment.
    std::string path;
    std::string routeName;
    /// Asked in order before the entry is entered.
    std::vector<std::shared_ptr<const RouteGuard>> guards;
    /// The entry's nested navigator's table; its paths continue this entry's path.
    std::shared_ptr<RouteTable> children;
    /// Whether this child is shown when its parent is entered without a child; asked at that moment.
    std::function<bool()> initial;
    /// The page covers the whole window as a dialog does.
    bool fullscreenDialog = false;

    bool hasChildren() const { return children != nullptr; }
};

/// A redirect that always goes to the same path.
RouteTable::Redirect redirectTo(std::string path, std::string target);

} // namespace movara
