#pragma once

#include "models/json.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The custom split of the questionnaire's "schedule": per day, its "#"-separated components (an empty list
/// for a null day); none without a split.
std::optional<std::vector<std::vector<std::string>>> getCustomSplitCorrected(const Json &questionnaire);

/// Whether the custom split holds components on any day.
bool hasCustomSplit(const Json &questionnaire);

/// The training weekdays, seven flags Monday first; none when the user gave a weekly count instead of days
/// or the questionnaire has no "schedule". A custom split wins over the stored days: a day trains when it
/// keeps a component besides one "mobility" and one "handstand".
std::optional<std::vector<bool>> getScheduleWeekdays(const Json &questionnaire);

} // namespace movara
