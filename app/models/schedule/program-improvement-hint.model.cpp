#include "models/schedule/program-improvement-hint.model.h"

namespace movara {

ProgramImprovementHint ProgramImprovementHint::fromJson(const Json &j)
{
    ProgramImprovementHint h;
    h.title = json::optString(j, "title");
    h.issue = json::optString(j, "issue");
    h.solution = json::optString(j, "solution");
    if (const auto type = json::optString(j, "type"))
        h.type = enumFromWire(kProgramImprovementHintTypeWire, *type).value_or(ProgramImprovementHintType::flaw);
    return h;
}

Json ProgramImprovementHint::toJson() const
{
    Json j = Json::object();
    json::put(j, "title", title);
    json::put(j, "issue", issue);
    json::put(j, "solution", solution);
    json::putEnum(j, "type", type, kProgramImprovementHintTypeWire);
    return j;
}

} // namespace movara
