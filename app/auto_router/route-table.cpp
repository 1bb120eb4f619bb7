#include "auto_router/route-table.h"

#include "auto_router/route-errors.h"

#include <set>

namespace movara {

RouteTable::Redirect redirectTo(std::string path, std::string target)
{
    return RouteTable::Redirect{std::move(path), [target = std::move(target)] { return target; }};
}

void RouteTable::validate(bool isRoot) const
{
    std::set<std::string> names;
    int initials = 0;
    for (const auto &entry : routes) {
        if (!names.insert(entry.routeName).second)
            throw RouteConfigError("The route " + entry.routeName + " appears twice in one table.");
        const bool rooted = !entry.path.empty() && entry.path.front() == '/';
        if (rooted != isRoot)
            throw RouteConfigError("The path \"" + entry.path + "\" of " + entry.routeName +
                                   (isRoot ? " must begin with \"/\"." : " must not begin with \"/\"."));
        if (entry.initial)
            ++initials;
        if (entry.children)
            entry.children->validate(false);
    }
    if (initials > 1)
        throw RouteConfigError("More than one route of a table is marked initial.");
}

} // namespace movara
