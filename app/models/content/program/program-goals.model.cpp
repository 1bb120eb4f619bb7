#include "models/content/program/program-goals.model.h"

namespace movara {

const json::FieldTable<ProgramGoals> ProgramGoals::kFields = {
    json::field("title", &ProgramGoals::title),
    json::field("subtitle", &ProgramGoals::subtitle),
    json::field("items", &ProgramGoals::items)};

ProgramGoals ProgramGoals::fromJson(const Json &j)
{
    return json::fromFields<ProgramGoals>(j);
}

Json ProgramGoals::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
