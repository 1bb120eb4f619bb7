#include "models/content/routine-workout/follow-along/coach-social-account.model.h"

namespace movara {

CoachSocialAccount CoachSocialAccount::fromJson(const Json &j)
{
    CoachSocialAccount r;
    r.service = json::optString(j, "service");
    r.handle = json::optString(j, "handle");
    r.url = json::optString(j, "url");
    return r;
}

Json CoachSocialAccount::toJson() const
{
    Json j = Json::object();
    json::put(j, "service", service);
    json::put(j, "handle", handle);
    json::put(j, "url", url);
    return j;
}

} // namespace movara
