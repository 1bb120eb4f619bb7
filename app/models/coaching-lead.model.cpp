#include "models/coaching-lead.model.h"

namespace movara {

Json CoachingLead::toJson() const
{
    Json j = Json::object();
    json::put(j, "email", email);
    json::put(j, "message", message);
    json::put(j, "type", type);
    json::put(j, "assessmentId", assessmentId);
    json::put(j, "assessmentSubmissionId", assessmentSubmissionId);
    json::put(j, "createdAt", createdAt);
    json::put(j, "updatedAt", updatedAt);
    return j;
}

} // namespace movara
