#include "models/content/program/program-requirement-item.model.h"

namespace movara {

const json::FieldTable<ProgramRequirementItem> ProgramRequirementItem::kFields = {
    json::required("value", &ProgramRequirementItem::value),
    json::required("text", &ProgramRequirementItem::text)};

ProgramRequirementItem ProgramRequirementItem::fromJson(const Json &j)
{
    return json::fromFields<ProgramRequirementItem>(j);
}

Json ProgramRequirementItem::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
