#pragma once

#include "auto_router/route-args.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace movara {

using RouteParams = std::map<std::string, std::string>;

/// A route value: which page to open, and with what. Route classes derive from it and fill it in their
/// constructors; a value matched from a path carries no argument record.
struct PageRouteInfo {
    /// The route class's name, which is also the page's name in screen tracking.
    std::string routeName;
    std::shared_ptr<const RouteArgs> args;
    /// The path parameters as the caller gave them ("id" to a routine identifier).
    RouteParams rawPathParams;
    /// The query parameters the route records.
    RouteParams queryParams;
    /// The pages of the route's own nested navigator, when it has one.
    std::vector<PageRouteInfo> initialChildren;

    /// Same route, parameters and argument record; the children are where the page is now, not what it is.
    bool sameRouteAs(const PageRouteInfo &other) const;
    std::string toString() const;
};

} // namespace movara
