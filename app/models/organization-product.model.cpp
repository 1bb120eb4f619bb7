#include "models/organization-product.model.h"

#include "models/services/model-services.h"
#include "models/unique-id.h"

#include <stdexcept>

namespace movara {

const json::FieldTable<OrganizationProduct> OrganizationProduct::kFields = {
    json::field("name", &OrganizationProduct::name),
    json::field("description", &OrganizationProduct::description),
    json::field("callToAction", &OrganizationProduct::callToAction),
    json::field("ctaType", &OrganizationProduct::ctaType),
    json::field("ctaAssessmentFormId", &OrganizationProduct::ctaAssessmentFormId),
    json::field("stripePriceId", &OrganizationProduct::stripePriceId),
    json::field("organizationId", &OrganizationProduct::organizationId),
    json::field("price", &OrganizationProduct::price),
    json::field("currency", &OrganizationProduct::currency),
    json::orDefault(json::field("features", &OrganizationProduct::features), std::vector<std::string>{}),
    json::orDefault(json::field("active", &OrganizationProduct::active), true),
    json::field("createdAt", &OrganizationProduct::createdAt),
    json::field("updatedAt", &OrganizationProduct::updatedAt)};

OrganizationProduct OrganizationProduct::fromJson(const Json &j)
{
    return json::fromFields<OrganizationProduct>(j);
}

Json OrganizationProduct::toJson() const
{
    return json::toFields(*this);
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
