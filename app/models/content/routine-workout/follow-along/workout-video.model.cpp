#include "models/content/routine-workout/follow-along/workout-video.model.h"

namespace movara {

WorkoutVideo WorkoutVideo::fromJson(const Json &j)
{
    WorkoutVideo r;
    r.videoId = json::optString(j, "videoId");
    r.videoUrl = json::optString(j, "videoUrl");
    r.thumbnailUrl = json::optString(j, "thumbnailUrl");
    r.durationInSec = json::optInt(j, "durationInSec");
    r.mediaType = json::optString(j, "mediaType");
    return r;
}

Json WorkoutVideo::toJson() const
{
    Json j = Json::object();
    json::put(j, "videoId", videoId);
    json::put(j, "videoUrl", videoUrl);
    json::put(j, "thumbnailUrl", thumbnailUrl);
    json::put(j, "durationInSec", durationInSec);
    json::put(j, "mediaType", mediaType);
    return j;
}

} // namespace movara
