#pragma once

#include <string>
#include <vector>

namespace movara::test_support {

/// The ids of exercises in order, for comparing which exercises a getter gives.
template <typename Exercise> std::vector<std::string> idsOf(const std::vector<Exercise *> &exercises)
{
    std::vector<std::string> ids;
    for (const auto *exercise : exercises)
        ids.push_back(exercise->id);
    return ids;
}

} // namespace movara::test_support
