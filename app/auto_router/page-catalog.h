#pragma once

#include "auto_router/page-info.h"

#include <functional>
#include <map>
#include <string>

namespace movara {

/// The page descriptors by route name. The route table names its routes; each family adds the
/// descriptors of its own route classes here, and a route that nobody has added yet shows the
/// stand-in page that the catalog was made with.
class PageCatalog {
public:
    /// Makes the page of a route whose descriptor has not been added; it gets the route's name.
    using StandIn = std::function<PageSpec(const RouteData &)>;
    /// Makes the page shown in place of one whose builder failed, with the failure's text.
    using FailurePage = std::function<PageSpec(const RouteData &, const std::string &failure)>;

    PageCatalog(StandIn standIn, FailurePage failurePage)
        : m_standIn(std::move(standIn)), m_failurePage(std::move(failurePage))
    {
    }

    /// Adds or replaces the descriptor of its route name.
    void add(PageInfo page);
    bool contains(const std::string &routeName) const { return m_pages.count(routeName) != 0; }
    /// The page of a route; the stand-in for a route without a descriptor.
    PageSpec build(const RouteData &data) const;
    /// The page shown for a route whose own page is not built yet.
    const StandIn &standIn() const { return m_standIn; }
    PageSpec failurePage(const RouteData &data, const std::string &failure) const { return m_failurePage(data, failure); }

private:
    StandIn m_standIn;
    FailurePage m_failurePage;
    std::map<std::string, PageInfo> m_pages;
};

} // namespace movara
