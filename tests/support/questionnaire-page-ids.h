#pragma once

#include "components/pages/questionnaire-page/questionnaire-page-entry.h"

#include <algorithm>
#include <string>
#include <vector>

namespace movara::test_support {

/// The ids of a questionnaire's pages in order; a page without an id stands as `withoutId`.
inline std::vector<std::string> pageIdsOf(const std::vector<QuestionnairePageEntry> &pages,
                                          const std::string &withoutId = "")
{
    std::vector<std::string> ids;
    for (const QuestionnairePageEntry &page : pages)
        ids.push_back(page.id.value_or(withoutId));
    return ids;
}

inline bool holdsPageId(const std::vector<std::string> &ids, const std::string &id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace movara::test_support
