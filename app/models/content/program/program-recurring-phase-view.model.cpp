#include "models/content/program/program-recurring-phase-view.model.h"

namespace movara {

ProgramRecurringPhaseView ProgramRecurringPhaseView::fromJson(const Json &j)
{
    ProgramRecurringPhaseView v;
    v.readSectionFields(j);
    v.recurringNote = json::optString(j, "recurringNote");
    return v;
}

Json ProgramRecurringPhaseView::toJson() const
{
    Json j = Json::object();
    writeSectionFields(j, recurringNote);
    j["type"] = kType;
    return j;
}

} // namespace movara
