#include "api/content-search-access.h"

#include "api/dataconnect/routines-db-dataconnect.h"
#include "models/services/model-services.h"

namespace movara {

namespace {

constexpr int kContentSearchPage = 20;

} // namespace

ContentSearchService::Sources contentSearchSources()
{
    ContentSearchService::Sources sources;
    sources.searchRoutines = [](const std::string &query) {
        return dataconnect::searchRoutinesPaginatedDataConnect(query, kContentSearchPage, 0)
            .then([](const dataconnect::PaginatedResult<Routine> &page) { return page.items; });
    };
    sources.isCoach = [] { return services::signedInUserIsCoach(); };
    return sources;
}

} // namespace movara
