#include "auto_router/page-catalog.h"

namespace movara {

void PageCatalog::add(PageInfo page)
{
    const std::string name = page.name;
    m_pages.insert_or_assign(name, std::move(page));
}

PageSpec PageCatalog::build(const RouteData &data) const
{
    const auto found = m_pages.find(data.route.routeName);
    if (found == m_pages.end() || !found->second.builder)
        return m_standIn(data);
    return found->second.builder(data);
}

} // namespace movara
