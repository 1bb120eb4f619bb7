#include "models/organization-product.model.h"

#include "models/services/model-services.h"
#include "models/unique-id.h"

#include <stdexcept>

namespace movara {

OrganizationProduct OrganizationProduct::fromJson(const Json &j)
{
    OrganizationProduct p;
    p.name = json::optString(j, "name");
    p.description = json::optString(j, "description");
    p.callToAction = json::optString(j, "callToAction");
    p.ctaType = json::optString(j, "ctaType");
    p.ctaAssessmentFormId = json::optString(j, "ctaAssessmentFormId");
    p.stripePriceId = json::optString(j, "stripePriceId");
    p.organizationId = json::optString(j, "organizationId");
    p.price = json::optInt(j, "price");
    p.currency = json::optString(j, "currency");
    p.features = json::optStringList(j, "features").value_or(std::vector<std::string>{});
    p.active = json::optBool(j, "active").value_or(true);
    p.createdAt = json::optInt(j, "createdAt");
    p.updatedAt = json::optInt(j, "updatedAt");
    return p;
}

Json OrganizationProduct::toJson() const
{
    Json j = Json::object();
    json::put(j, "name", name);
    json::put(j, "description", description);
    json::put(j, "callToAction", callToAction);
    json::put(j, "ctaType", ctaType);
    json::put(j, "ctaAssessmentFormId", ctaAssessmentFormId);
    json::put(j, "stripePriceId", stripePriceId);
    json::put(j, "organizationId", organizationId);
    json::put(j, "price", price);
    json::put(j, "currency", currency);
    json::put(j, "features", features);
    json::put(j, "active", active);
    json::put(j, "createdAt", createdAt);
    json::put(j, "updatedAt", updatedAt);
    return j;
}

OrganizationProduct OrganizationProduct::create()
{
    const auto organization = services::currentOrganizationId();
    if (!organization)
        throw std::runtime_error("Organization ID is not set");
    OrganizationProduct p;
    p.productId = generateUniqueId();
    p.active = false;
    p.organizationId = organization;
    p.createdAt = services::nowMs();
    p.updatedAt = p.createdAt;
    return p;
}

} // namespace movara
