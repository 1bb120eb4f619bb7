#pragma once

#include "auto_router/route-data.h"

#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <string>

namespace movara {

/// The view a route shows: a QML file and the initial values of its required properties. A view that declares
/// `routedPage` (pages that host child routes do) gets its RoutedPage from the router as well.
struct PageSpec {
    QUrl url;
    QVariantMap properties;
};

/// The page descriptor of a route class: its name and how its page is made. Builders throw the route
/// errors (missing or wrong argument, missing parameter) when the route value cannot make the page.
struct PageInfo {
    std::string name;
    std::function<PageSpec(const RouteData &)> builder;
};

} // namespace movara
