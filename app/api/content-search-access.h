#pragma once

#include "utils/content-search/content-search.service.h"

namespace movara {

/// The content search's sources that the access layer answers: the routine search of the relational
/// database (twenty from the first), and whether the signed-in user is a coach. The other kinds join as
/// their searches and holders exist.
ContentSearchService::Sources contentSearchSources();

} // namespace movara
