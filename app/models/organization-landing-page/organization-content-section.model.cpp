#include "models/organization-landing-page/organization-content-section.model.h"

namespace movara {

OrganizationContentSection OrganizationContentSection::fromJson(const Json &j)
{
    return OrganizationContentSection{json::reqString(j, "id"), json::reqString(j, "title"),
                                      json::optString(j, "subtitle"), json::reqString(j, "body"),
                                      json::optString(j, "imageUrl")};
}

Json OrganizationContentSection::toJson() const
{
    Json j = {{"id", id}, {"title", title}};
    json::put(j, "subtitle", subtitle);
    j["body"] = body;
    json::put(j, "imageUrl", imageUrl);
    return j;
}

} // namespace movara
