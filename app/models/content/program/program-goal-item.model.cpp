#include "models/content/program/program-goal-item.model.h"

namespace movara {

const json::FieldTable<ProgramGoalItem> ProgramGoalItem::kFields = {
    json::required("title", &ProgramGoalItem::title),
    json::required("subtitle", &ProgramGoalItem::subtitle),
    json::required("iconCodePoint", &ProgramGoalItem::iconCodePoint)};

ProgramGoalItem ProgramGoalItem::fromJson(const Json &j)
{
    return json::fromFields<ProgramGoalItem>(j);
}

Json ProgramGoalItem::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
