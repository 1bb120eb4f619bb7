#include "models/affiliate-partners-info.model.h"

namespace movara {

AffiliatePartnersInfo AffiliatePartnersInfo::fromJson(const Json &j)
{
    AffiliatePartnersInfo info;
    info.codes = json::optStringList(j, "codes");
    info.displayName = json::optString(j, "displayName");
    info.profileUrl = json::optString(j, "profileUrl");
    return info;
}

Json AffiliatePartnersInfo::toJson() const
{
    Json j = Json::object();
    json::put(j, "codes", codes);
    json::put(j, "displayName", displayName);
    json::put(j, "profileUrl", profileUrl);
    return j;
}

} // namespace movara
