#include "models/content/routine-workout/follow-along/workout-chapter.model.h"

namespace movara {

const json::FieldTable<WorkoutChapter> WorkoutChapter::kFields = {
    json::field("id", &WorkoutChapter::id),
    json::field("name", &WorkoutChapter::name),
    json::field("startTimeInSec", &WorkoutChapter::startTimeInSec),
    json::field("durationInSec", &WorkoutChapter::durationInSec)};

WorkoutChapter WorkoutChapter::fromJson(const Json &j)
{
    return json::fromFields<WorkoutChapter>(j);
}

Json WorkoutChapter::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
