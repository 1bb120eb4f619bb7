#include "models/schedule/program-tag.model.h"

namespace movara {

const json::FieldTable<ProgramTag> ProgramTag::kFields = {
    json::field("tag", &ProgramTag::tag),
    json::field("description", &ProgramTag::description)};

ProgramTag ProgramTag::fromJson(const Json &j)
{
    return json::fromFields<ProgramTag>(j);
}

Json ProgramTag::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
