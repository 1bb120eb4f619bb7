#include "auto_router/route-data.h"

namespace movara {

namespace {

std::optional<std::string> lookUp(const RouteParams &params, const std::string &name)
{
    const auto found = params.find(name);
    return found == params.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

std::optional<std::string> RouteData::pathParam(const std::string &name) const
{
    // A route value's own parameters come first: they are what its caller gave.
    if (auto own = lookUp(route.rawPathParams, name))
        return own;
    return lookUp(pathParams, name);
}

std::string RouteData::requiredPathParam(const std::string &name) const
{
    if (auto value = pathParam(name))
        return *value;
    throw MissingParameterError(name);
}

std::optional<std::string> RouteData::queryParam(const std::string &name) const
{
    if (auto own = lookUp(route.queryParams, name))
        return own;
    return lookUp(queryParams, name);
}

} // namespace movara
