#include "models/lead.model.h"

namespace movara {

Lead Lead::fromJson(const Json &j)
{
    Lead l;
    l.id = json::optString(j, "id");
    l.email = json::optString(j, "email");
    l.lifecycleEvents = json::optList<LifecycleEvent>(j, "lifecycleEvents");
    l.latestUpdateDate = json::optInt(j, "latestUpdateDate");
    l.latestUpdateEvent = json::optString(j, "latestUpdateEvent");
    l.latestUpdateSeen = json::optBool(j, "latestUpdateSeen");
    l.completedFirst3Workouts = json::optBool(j, "completedFirst3Workouts");
    l.sentHappinessInquiryEmail = json::optBool(j, "sentHappinessInquiryEmail");
    l.contactedAtEvent = json::optString(j, "contactedAtEvent");
    l.contactedDate = json::optInt(j, "contactedDate");
    l.terminatedStatus = json::optString(j, "terminatedStatus");
    l.terminatedDate = json::optInt(j, "terminatedDate");
    return l;
}

Json Lead::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "email", email);
    json::putList(j, "lifecycleEvents", lifecycleEvents);
    json::put(j, "latestUpdateDate", latestUpdateDate);
    json::put(j, "latestUpdateEvent", latestUpdateEvent);
    json::put(j, "latestUpdateSeen", latestUpdateSeen);
    json::put(j, "completedFirst3Workouts", completedFirst3Workouts);
    json::put(j, "sentHappinessInquiryEmail", sentHappinessInquiryEmail);
    json::put(j, "contactedAtEvent", contactedAtEvent);
    json::put(j, "contactedDate", contactedDate);
    json::put(j, "terminatedStatus", terminatedStatus);
    json::put(j, "terminatedDate", terminatedDate);
    return j;
}

} // namespace movara
