#include "models/organization.model.h"

#include "models/services/model-services.h"

namespace movara {

std::optional<std::vector<Json>> assessmentFormsFromJson(const Json *value)
{
    if (!value || !(value->is_array() || value->is_object()))
        return std::nullopt;
    std::vector<Json> forms;
    for (const Json &element : *value) {
        if (element.is_object())
            forms.push_back(json::keep(element, "assessmentForms"));
    }
    if (value->is_object() && forms.empty())
        return std::nullopt;
    return forms;
}

const json::FieldTable<Organization> Organization::kFields = {
    json::field("name", &Organization::name),
    json::field("id", &Organization::id),
    json::field("bannerUrl", &Organization::bannerUrl),
    json::field("logoUrl", &Organization::logoUrl),
    json::field("descriptions", &Organization::descriptions),
    json::field("tags", &Organization::tags),
    json::field("theme", &Organization::theme),
    json::field("creatorUid", &Organization::creatorUid),
    json::field("createdAt", &Organization::createdAt),
    json::field("assessmentForms", &Organization::assessmentForms, assessmentFormsFromJson),
    json::field("abilityCategories", &Organization::abilityCategories),
    json::field("latitude", &Organization::latitude),
    json::field("longitude", &Organization::longitude),
    json::field("address", &Organization::address),
    json::field("isPublicOnMap", &Organization::isPublicOnMap),
    json::field("publicDescription", &Organization::publicDescription),
    json::field("isPublicLandingPage", &Organization::isPublicLandingPage)};

Organization Organization::fromJson(const Json &j)
{
    return json::fromFields<Organization>(j);
}

Json Organization::toJson() const
{
    return json::toFields(*this);
}

Organization Organization::create(const AppTheme &editionTheme)
{
    Organization o;
    o.createdAt = services::nowMs();
    o.theme = editionTheme.copyWith(o.name.value_or("Organization"));
    return o;
}

} // namespace movara
