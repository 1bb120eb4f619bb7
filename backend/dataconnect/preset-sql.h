#pragma once

#include "backend/dataconnect/sql-parts.h"

#include <string>
#include <utility>
#include <vector>

namespace movara::backend::dataconnect {

// The pieces of SQL that every list of presets shares, over the presets table aliased as "p".

/// The users a preset is assigned to, nested in a preset row as "presetAssignments_on_preset".
const std::vector<NestedRows> &presetAssignmentRows();

/// The name in any language, or the search key, matches the searchQuery and searchKeyQuery variables; a key
/// with nothing between its "%" matches nothing.
std::string presetMatchesSearch(const Parameters &parameters);

/// The order variables of a preset list and the columns they sort, in their precedence: the progression flag
/// first, then the name, then the creation time.
const std::vector<std::pair<std::string, std::string>> &presetOrder();

} // namespace movara::backend::dataconnect
