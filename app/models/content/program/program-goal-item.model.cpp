#include "models/content/program/program-goal-item.model.h"

namespace movara {

ProgramGoalItem ProgramGoalItem::fromJson(const Json &j)
{
    return ProgramGoalItem{json::reqString(j, "title"), json::reqString(j, "subtitle"), json::reqInt(j, "iconCodePoint")};
}

Json ProgramGoalItem::toJson() const
{
    return Json{{"title", title}, {"subtitle", subtitle}, {"iconCodePoint", iconCodePoint}};
}

} // namespace movara
