#include "auto_router/page-route-info.h"

namespace movara {

bool PageRouteInfo::sameRouteAs(const PageRouteInfo &other) const
{
    if (routeName != other.routeName || rawPathParams != other.rawPathParams || queryParams != other.queryParams)
        return false;
    if (!args || !other.args)
        return !args && !other.args;
    return *args == *other.args;
}

std::string PageRouteInfo::toString() const
{
    std::string text = routeName;
    if (args)
        text += "(" + args->toString() + ")";
    return text;
}

} // namespace movara
