#pragma once

#include <chrono>

namespace movara {

/// The timing of one repetition that the distance sensor counted: the whole repetition and its up phase.
struct RepStatistics {
    std::chrono::milliseconds repDuration{0};
    std::chrono::milliseconds upDuration{0};
    bool operator==(const RepStatistics &) const = default;
};

} // namespace movara
