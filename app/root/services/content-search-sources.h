#pragma once

#include "utils/content-search/content-search.service.h"

namespace movara {

/// The content search's sources in the running App: the access layer's searches, with the programs and the
/// lists that stand in for a failed search taken from the holders of the moment.
ContentSearchService::Sources appContentSearchSources();

} // namespace movara
