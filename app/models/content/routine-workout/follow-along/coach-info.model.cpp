#include "models/content/routine-workout/follow-along/coach-info.model.h"

namespace movara {

const json::FieldTable<CoachInfo> CoachInfo::kFields = {
    json::field("id", &CoachInfo::id),
    json::field("name", &CoachInfo::name),
    json::field("title", &CoachInfo::title),
    json::field("profileImageUrl", &CoachInfo::profileImageUrl),
    json::field("heroImageUrl", &CoachInfo::heroImageUrl),
    json::field("description", &CoachInfo::description),
    json::field("socialAccounts", &CoachInfo::socialAccounts)};

CoachInfo CoachInfo::fromJson(const Json &j)
{
    return json::fromFields<CoachInfo>(j);
}

Json CoachInfo::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
