#include "models/organization-landing-page/organization-testimonials.model.h"

#include "models/organization-landing-page/titled-section.h"

namespace movara {

OrganizationTestimonialItem OrganizationTestimonialItem::fromJson(const Json &j)
{
    return OrganizationTestimonialItem{json::reqString(j, "name"),         json::optString(j, "role"),
                                       json::reqString(j, "content"),      json::optString(j, "imageUrl"),
                                       json::optString(j, "progressImageUrl"), json::optInt(j, "rating")};
}

Json OrganizationTestimonialItem::toJson() const
{
    Json j = {{"name", name}};
    json::put(j, "role", role);
    j["content"] = content;
    json::put(j, "imageUrl", imageUrl);
    json::put(j, "progressImageUrl", progressImageUrl);
    json::put(j, "rating", rating);
    return j;
}

OrganizationTestimonials OrganizationTestimonials::fromJson(const Json &j)
{
    auto [title, items] = landing::readTitledSection<OrganizationTestimonialItem>(j, "items");
    return OrganizationTestimonials{std::move(title), std::move(items)};
}

Json OrganizationTestimonials::toJson() const
{
    return landing::writeTitledSection(title, "items", items);
}

} // namespace movara
