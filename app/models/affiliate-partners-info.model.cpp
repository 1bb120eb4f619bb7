#include "models/affiliate-partners-info.model.h"

namespace movara {

const json::FieldTable<AffiliatePartnersInfo> AffiliatePartnersInfo::kFields = {
    json::field("codes", &AffiliatePartnersInfo::codes),
    json::field("displayName", &AffiliatePartnersInfo::displayName),
    json::field("profileUrl", &AffiliatePartnersInfo::profileUrl)};

AffiliatePartnersInfo AffiliatePartnersInfo::fromJson(const Json &j)
{
    return json::fromFields<AffiliatePartnersInfo>(j);
}

Json AffiliatePartnersInfo::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
