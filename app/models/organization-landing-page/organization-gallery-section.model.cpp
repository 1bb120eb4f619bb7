#include "models/organization-landing-page/organization-gallery-section.model.h"

namespace movara {

const json::FieldTable<OrganizationGalleryImage> OrganizationGalleryImage::kFields = {
    json::required("url", &OrganizationGalleryImage::url),
    json::field("subtitle", &OrganizationGalleryImage::subtitle)};

OrganizationGalleryImage OrganizationGalleryImage::fromJson(const Json &j)
{
    return json::fromFields<OrganizationGalleryImage>(j);
}

Json OrganizationGalleryImage::toJson() const
{
    return json::toFields(*this);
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
