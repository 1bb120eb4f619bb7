#include "models/content/routine-workout/exercises/exercise-workout/resistance-band-option.model.h"

#include <algorithm>

namespace movara {

const std::vector<ResistanceBandOption> &bandOptions()
{
    static const std::vector<ResistanceBandOption> options = {
        {"None", 0x4DFFFFFF, 0, std::nullopt}, // white at 30 % opacity
        {"Ultra Light (1-7 kg)", 0xFFFFEB3B, 1, ResistanceBandValue::ultra_light},
        {"Light (7-15 kg)", 0xFFF44336, 2, ResistanceBandValue::light},
        {"Medium (15-30 kg)", 0xFF000000, 3, ResistanceBandValue::medium},
        {"Heavy (30-45 kg)", 0xFF6A1B9A, 3, ResistanceBandValue::heavy},
        {"Super Heavy (45+ kg)", 0xFF388E3C, 4, ResistanceBandValue::super_heavy},
    };
    return options;
}

const ResistanceBandOption &bandOption(std::optional<ResistanceBandValue> value)
{
    const auto &options = bandOptions();
    // Every value has its row, so the search always ends on one.
    return *std::find_if(options.begin(), options.end(),
                         [&](const ResistanceBandOption &option) { return option.value == value; });
}

} // namespace movara
