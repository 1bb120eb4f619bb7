#include "models/content/routine-workout/follow-along/workout-video.model.h"

namespace movara {

const json::FieldTable<WorkoutVideo> WorkoutVideo::kFields = {
    json::field("videoId", &WorkoutVideo::videoId),
    json::field("videoUrl", &WorkoutVideo::videoUrl),
    json::field("thumbnailUrl", &WorkoutVideo::thumbnailUrl),
    json::field("durationInSec", &WorkoutVideo::durationInSec),
    json::field("mediaType", &WorkoutVideo::mediaType)};

WorkoutVideo WorkoutVideo::fromJson(const Json &j)
{
    return json::fromFields<WorkoutVideo>(j);
}

Json WorkoutVideo::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
