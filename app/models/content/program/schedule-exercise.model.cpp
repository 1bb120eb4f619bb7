#include "models/content/program/schedule-exercise.model.h"

namespace movara {

ScheduleExercise ScheduleExercise::fromJson(const Json &j)
{
    ScheduleExercise e;
    e.title = json::reqString(j, "title");
    e.description = json::reqString(j, "description");
    e.progressions = json::reqList<ScheduleProgression>(j, "progressions");
    return e;
}

Json ScheduleExercise::toJson() const
{
    Json j = Json::object();
    j["title"] = title;
    j["description"] = description;
    json::putList(j, "progressions", std::optional(progressions));
    return j;
}

} // namespace movara
