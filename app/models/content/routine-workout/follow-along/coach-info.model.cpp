#include "models/content/routine-workout/follow-along/coach-info.model.h"

namespace movara {

CoachInfo CoachInfo::fromJson(const Json &j)
{
    CoachInfo r;
    r.id = json::optString(j, "id");
    r.name = json::optString(j, "name");
    r.title = json::optString(j, "title");
    r.profileImageUrl = json::optString(j, "profileImageUrl");
    r.heroImageUrl = json::optString(j, "heroImageUrl");
    r.description = json::optString(j, "description");
    r.socialAccounts = json::optList<CoachSocialAccount>(j, "socialAccounts");
    return r;
}

Json CoachInfo::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "name", name);
    json::put(j, "title", title);
    json::put(j, "profileImageUrl", profileImageUrl);
    json::put(j, "heroImageUrl", heroImageUrl);
    json::put(j, "description", description);
    json::putList(j, "socialAccounts", socialAccounts);
    return j;
}

} // namespace movara
