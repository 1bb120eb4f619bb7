#include "models/organization-landing-page/organization-gallery-section.model.h"

namespace movara {

OrganizationGalleryImage OrganizationGalleryImage::fromJson(const Json &j)
{
    return OrganizationGalleryImage{json::reqString(j, "url"), json::optString(j, "subtitle")};
}

Json OrganizationGalleryImage::toJson() const
{
    Json j = {{"url", url}};
    json::put(j, "subtitle", subtitle);
    return j;
}

OrganizationGallerySection OrganizationGallerySection::fromJson(const Json &j)
{
    return OrganizationGallerySection{json::reqString(j, "id"), json::optString(j, "title"),
                                      json::reqList<OrganizationGalleryImage>(j, "images")};
}

Json OrganizationGallerySection::toJson() const
{
    Json j = {{"id", id}};
    json::put(j, "title", title);
    json::putList(j, "images", std::optional(images));
    return j;
}

} // namespace movara
