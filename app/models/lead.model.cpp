#include "models/lead.model.h"

namespace movara {

const json::FieldTable<Lead> Lead::kFields = {
    json::field("id", &Lead::id),
    json::field("email", &Lead::email),
    json::field("lifecycleEvents", &Lead::lifecycleEvents),
    json::field("latestUpdateDate", &Lead::latestUpdateDate),
    json::field("latestUpdateEvent", &Lead::latestUpdateEvent),
    json::field("latestUpdateSeen", &Lead::latestUpdateSeen),
    json::field("completedFirst3Workouts", &Lead::completedFirst3Workouts),
    json::field("sentHappinessInquiryEmail", &Lead::sentHappinessInquiryEmail),
    json::field("contactedAtEvent", &Lead::contactedAtEvent),
    json::field("contactedDate", &Lead::contactedDate),
    json::field("terminatedStatus", &Lead::terminatedStatus),
    json::field("terminatedDate", &Lead::terminatedDate)};

Lead Lead::fromJson(const Json &j)
{
    return json::fromFields<Lead>(j);
}

Json Lead::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
