#include "models/content/routine-workout/follow-along/workout-chapter.model.h"

namespace movara {

WorkoutChapter WorkoutChapter::fromJson(const Json &j)
{
    WorkoutChapter r;
    r.id = json::optString(j, "id");
    r.name = json::optString(j, "name");
    r.startTimeInSec = json::optInt(j, "startTimeInSec");
    r.durationInSec = json::optInt(j, "durationInSec");
    return r;
}

Json WorkoutChapter::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "name", name);
    json::put(j, "startTimeInSec", startTimeInSec);
    json::put(j, "durationInSec", durationInSec);
    return j;
}

} // namespace movara
