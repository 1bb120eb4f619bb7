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

Organization Organization::fromJson(const Json &j)
{
    Organization o;
    o.name = json::optString(j, "name");
    o.id = json::optString(j, "id");
    o.bannerUrl = json::optString(j, "bannerUrl");
    o.logoUrl = json::optString(j, "logoUrl");
    o.descriptions = json::optString(j, "descriptions");
    o.tags = json::optStringList(j, "tags");
    o.theme = json::optRecord<AppTheme>(j, "theme");
    o.creatorUid = json::optString(j, "creatorUid");
    o.createdAt = json::optInt(j, "createdAt");
    o.assessmentForms = assessmentFormsFromJson(json::find(j, "assessmentForms"));
    o.abilityCategories = json::optList<AbilityCategoryTree>(j, "abilityCategories");
    o.latitude = json::optDouble(j, "latitude");
    o.longitude = json::optDouble(j, "longitude");
    o.address = json::optString(j, "address");
    o.isPublicOnMap = json::optBool(j, "isPublicOnMap");
    o.publicDescription = json::optString(j, "publicDescription");
    o.isPublicLandingPage = json::optBool(j, "isPublicLandingPage");
    return o;
}

Json Organization::toJson() const
{
    Json j = Json::object();
    json::put(j, "name", name);
    json::put(j, "id", id);
    json::put(j, "bannerUrl", bannerUrl);
    json::put(j, "logoUrl", logoUrl);
    json::put(j, "descriptions", descriptions);
    json::put(j, "tags", tags);
    json::putRecord(j, "theme", theme);
    json::put(j, "creatorUid", creatorUid);
    json::put(j, "createdAt", createdAt);
    json::put(j, "assessmentForms", assessmentForms);
    json::putList(j, "abilityCategories", abilityCategories);
    json::put(j, "latitude", latitude);
    json::put(j, "longitude", longitude);
    json::put(j, "address", address);
    json::put(j, "isPublicOnMap", isPublicOnMap);
    json::put(j, "publicDescription", publicDescription);
    json::put(j, "isPublicLandingPage", isPublicLandingPage);
    return j;
}

Organization Organization::create(const AppTheme &editionTheme)
{
    Organization o;
    o.createdAt = services::nowMs();
    o.theme = editionTheme.copyWith(o.name.value_or("Organization"));
    return o;
}

} // namespace movara
