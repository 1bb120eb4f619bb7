#pragma once

#include "models/adaptive-color.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/resistance-band-value.model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// How a resistance band (or none) is offered in pickers and shown beside a set.
struct ResistanceBandOption {
    std::string label;
    Argb color;
    /// The sort key in pickers; options of equal rank keep their table order.
    int64_t rank;
    /// None for the option without a band.
    std::optional<ResistanceBandValue> value;
};

/// Every option, the one without a band first, in table order; built once and never changed.
const std::vector<ResistanceBandOption> &bandOptions();
/// The option of a band, or of no band for none.
const ResistanceBandOption &bandOption(std::optional<ResistanceBandValue> value);

} // namespace movara
