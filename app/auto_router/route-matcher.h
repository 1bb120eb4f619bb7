#pragma once

#include "auto_router/route-location.h"
#include "auto_router/route-table.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// One matched entry of a location, with the stack of its nested navigator.
struct RouteMatch {
    const RouteEntry *entry = nullptr;
    /// The parameters this entry captured itself.
    RouteParams ownParams;
    /// Its own parameters over those of its matched ancestors.
    RouteParams pathParams;
    /// The location's path up to and including this entry.
    std::string path;
    std::vector<RouteMatch> children;
};

/// Where a location leads: the location after redirects, and the stack of pages it opens, bottom first.
struct Resolution {
    RouteLocation location;
    std::vector<RouteMatch> stack;
};

/// Matches a location against a route table. The first entry that matches the whole location wins; an
/// entry that matches only a beginning of it stays below the winner, so that going back shows it.
/// Nothing when no entry matches the whole location.
std::optional<Resolution> resolveLocation(const RouteTable &table, const std::string &location);

/// The chain of entries, from the table's own down to the one of the route, or empty when the route is
/// in none of its tables. Tables are searched before their children.
std::vector<const RouteEntry *> findRoute(const RouteTable &table, const std::string &routeName);

} // namespace movara
