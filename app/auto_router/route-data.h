#pragma once

#include "auto_router/page-route-info.h"
#include "auto_router/route-errors.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara {

/// What a page builder gets: the route value that was opened and everything the location said about it.
struct RouteData {
    PageRouteInfo route;
    /// The path parameters of the matched entry and of all its matched ancestors, the nearer winning.
    RouteParams pathParams;
    RouteParams queryParams;
    /// The location this page was matched at; empty for a page opened by value.
    std::string matchedPath;

    std::optional<std::string> pathParam(const std::string &name) const;
    /// Throws MissingParameterError when the parameter is absent.
    std::string requiredPathParam(const std::string &name) const;
    std::optional<std::string> queryParam(const std::string &name) const;

    /// The route's argument record of class Args. A route matched from a path carries none: then the
    /// default record is made from the location, or MissingArgumentError is thrown when the class has none.
    template <typename Args>
    std::shared_ptr<const Args> argsAs(const std::function<std::shared_ptr<const Args>(const RouteData &)> &makeDefault = {}) const
    {
        if (route.args) {
            auto typed = std::dynamic_pointer_cast<const Args>(route.args);
            if (!typed)
                throw WrongArgumentError(Args::kClassName, route.args->className());
            return typed;
        }
        if (!makeDefault)
            throw MissingArgumentError(Args::kClassName);
        return makeDefault(*this);
    }
};

} // namespace movara
