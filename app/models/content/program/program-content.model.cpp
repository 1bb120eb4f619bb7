#include "models/content/program/program-content.model.h"

namespace movara {

const json::FieldTable<ProgramContent> ProgramContent::kFields = {
    json::field("id", &ProgramContent::id),
    json::field("title", &ProgramContent::title),
    json::field("subtitle", &ProgramContent::subtitle),
    json::field("type", &ProgramContent::type),
    json::field("availability", &ProgramContent::availability)};

ProgramContent ProgramContent::fromJson(const Json &j)
{
    return json::fromFields<ProgramContent>(j);
}

Json ProgramContent::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
