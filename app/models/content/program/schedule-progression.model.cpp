#include "models/content/program/schedule-progression.model.h"

namespace movara {

ScheduleProgression ScheduleProgression::fromJson(const Json &j)
{
    json::NestingGuard guard("progressions");
    ScheduleProgression p;
    p.readProgressionFields(j);
    p.ExercisePreset::description.reset();
    p.description = json::optString(j, "description");
    return p;
}

Json ScheduleProgression::toJson() const
{
    Json j = Json::object();
    writeProgressionFields(j);
    // The level's writer puts the description among the preset's texts; a schedule stores it last.
    j.erase("description");
    json::put(j, "description", description);
    return j;
}

} // namespace movara
