#include "models/content/program/program-requirement-item.model.h"

namespace movara {

ProgramRequirementItem ProgramRequirementItem::fromJson(const Json &j)
{
    return ProgramRequirementItem{json::reqString(j, "value"), json::reqString(j, "text")};
}

Json ProgramRequirementItem::toJson() const
{
    return Json{{"value", value}, {"text", text}};
}

} // namespace movara
