#include "models/organization-landing-page/organization-services.model.h"

namespace movara {

OrganizationServiceTier OrganizationServiceTier::fromJson(const Json &j)
{
    return OrganizationServiceTier{json::reqString(j, "name"),        json::reqString(j, "price"),
                                   json::reqString(j, "period"),      json::reqString(j, "description"),
                                   json::reqStringList(j, "features"), json::reqString(j, "ctaText"),
                                   json::reqString(j, "ctaLink"),     json::optBool(j, "highlighted")};
}

Json OrganizationServiceTier::toJson() const
{
    Json j = {{"name", name},         {"price", price},     {"period", period}, {"description", description},
              {"features", features}, {"ctaText", ctaText}, {"ctaLink", ctaLink}};
    json::put(j, "highlighted", highlighted);
    return j;
}

OrganizationServices OrganizationServices::fromJson(const Json &j)
{
    return OrganizationServices{json::reqString(j, "title"), json::reqString(j, "description"),
                                json::reqList<OrganizationServiceTier>(j, "tiers"),
                                json::optStringList(j, "productIds")};
}

Json OrganizationServices::toJson() const
{
    Json j = {{"title", title}, {"description", description}};
    json::putList(j, "tiers", std::optional(tiers));
    json::put(j, "productIds", productIds);
    return j;
}

} // namespace movara
