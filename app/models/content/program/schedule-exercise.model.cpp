#include "models/content/program/schedule-exercise.model.h"

namespace movara {

const json::FieldTable<ScheduleExercise> ScheduleExercise::kFields = {
    json::required("title", &ScheduleExercise::title),
    json::required("description", &ScheduleExercise::description),
    json::required("progressions", &ScheduleExercise::progressions)};

ScheduleExercise ScheduleExercise::fromJson(const Json &j)
{
    return json::fromFields<ScheduleExercise>(j);
}

Json ScheduleExercise::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
