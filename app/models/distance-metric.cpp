#include "models/distance-metric.h"

#include "models/services/model-services.h"

namespace movara {

std::string distanceMetric()
{
    return services::useYards() ? "yd" : "m";
}

std::string distanceMetricFull()
{
    return services::useYards() ? "Yards" : "Meters";
}

} // namespace movara
