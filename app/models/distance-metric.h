#pragma once

#include <string>

namespace movara {

/// The short distance unit of the "USE_YARDS" preference: "yd" or "m".
std::string distanceMetric();
/// The full distance unit: "Yards" or "Meters" (not translated).
std::string distanceMetricFull();

} // namespace movara
