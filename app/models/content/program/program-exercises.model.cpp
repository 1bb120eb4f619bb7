#include "models/content/program/program-exercises.model.h"

namespace movara {

const json::FieldTable<ProgramExercises> ProgramExercises::kFields = {
    json::field("title", &ProgramExercises::title),
    json::field("subtitle", &ProgramExercises::subtitle),
    json::field("items", &ProgramExercises::items)};

ProgramExercises ProgramExercises::fromJson(const Json &j)
{
    return json::fromFields<ProgramExercises>(j);
}

Json ProgramExercises::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
