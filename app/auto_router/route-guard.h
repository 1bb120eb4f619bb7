#pragma once

#include "auto_router/route-data.h"

#include <optional>
#include <string>

namespace movara {

/// Decides, before an entry is entered, whether the navigation goes on or goes elsewhere.
class RouteGuard {
public:
    virtual ~RouteGuard() = default;
    /// The location to go to instead, or nothing to go on.
    virtual std::optional<std::string> redirectFor(const RouteData &entering) const = 0;
};

} // namespace movara
