#pragma once

#include "auto_router/page-route-info.h"
#include "auto_router/route-data.h"

#include <memory>
#include <utility>

namespace movara {

/// A route class whose page takes no arguments: a constant value that only names its page.
template <typename Self> struct PlainRoute : PageRouteInfo {
    PlainRoute() { routeName = Self::kName; }
};

/// A route class whose page takes an argument record: its constructor builds the record from what its
/// caller gives and records the path parameters that let the route table fill in its path.
template <typename Self, typename Args> struct RouteWithArgs : PageRouteInfo {
    using ArgsType = Args;

protected:
    explicit RouteWithArgs(std::shared_ptr<const Args> record, RouteParams pathParams = {})
    {
        routeName = Self::kName;
        args = std::move(record);
        rawPathParams = std::move(pathParams);
    }
};

/// A record of the class with the fields that `fill` sets and every other one at its default.
template <typename Args, typename Fill> std::shared_ptr<const Args> makeRouteArgs(Fill fill)
{
    auto args = std::make_shared<Args>();
    fill(*args);
    return args;
}

/// The path parameter of an optional field, recorded only when the caller gave the field.
inline RouteParams optionalParam(const char *name, const std::optional<std::string> &value)
{
    return value ? RouteParams{{name, *value}} : RouteParams{};
}

} // namespace movara
