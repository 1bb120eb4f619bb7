#pragma once

#include "utils/content-search/content-search.service.h"

#include <QFuture>

#include <functional>
#include <string>
#include <vector>

namespace movara::contentSearch {

/// One source of a search pass: its items for the query, already mapped, with its own failure rule applied.
using SourceStep = std::function<QFuture<std::vector<TaggableContent>>()>;

/// The steps of one pass, in the order they run.
std::vector<SourceStep> sourceSteps(const ContentSearchService::Sources &sources, const std::string &query,
                                    const std::string &normalizedQuery);

/// "Lecture", then " - " and the body, cut to fifty characters and "..." when it is longer.
std::string lectureSubtitle(const std::optional<std::string> &body);

} // namespace movara::contentSearch
