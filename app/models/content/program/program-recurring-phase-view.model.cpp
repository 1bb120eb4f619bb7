#include "models/content/program/program-recurring-phase-view.model.h"

namespace movara {

using V = ProgramRecurringPhaseView;

// The section's keys with the note after the subtitle.
const json::FieldTable<ProgramRecurringPhaseView> ProgramRecurringPhaseView::kFields = {
    json::field("id", &V::id),
    json::field("title", &V::title),
    json::field("subtitle", &V::subtitle),
    json::field("recurringNote", &V::recurringNote),
    json::field("page", &V::page),
    json::field("mediaUrl", &V::mediaUrl),
    json::field("mediaType", &V::mediaType),
    json::field("infoItems", &V::infoItems)};

ProgramRecurringPhaseView ProgramRecurringPhaseView::fromJson(const Json &j)
{
    return json::fromFields<ProgramRecurringPhaseView>(j);
}

Json ProgramRecurringPhaseView::toJson() const
{
    Json j = json::toFields(*this);
    j["type"] = kType;
    return j;
}

} // namespace movara
