#pragma once

#include "backend/json.h"

namespace movara::backend::programs {

/// The week the split builder starts from when the athlete has none: seven day lists of split components,
/// Monday first, for the chosen weekdays (or a weekly count spread over the week). Up to three training
/// days train the full body, four alternate upper and lower body, more rotate pushing, pulling and legs;
/// each training day adds mobility or handstand practice when those goals are chosen. A stored custom
/// split is not read: the week is what the other answers call for.
Json recommendCustomSplit(const Json &questionnaire);

} // namespace movara::backend::programs
