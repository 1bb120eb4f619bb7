#include "models/organization-landing-page/organization-testimonials.model.h"

#include "models/organization-landing-page/titled-section.h"

namespace movara {

const json::FieldTable<OrganizationTestimonialItem> OrganizationTestimonialItem::kFields = {
    json::required("name", &OrganizationTestimonialItem::name),
    json::field("role", &OrganizationTestimonialItem::role),
    json::required("content", &OrganizationTestimonialItem::content),
    json::field("imageUrl", &OrganizationTestimonialItem::imageUrl),
    json::field("progressImageUrl", &OrganizationTestimonialItem::progressImageUrl),
    json::field("rating", &OrganizationTestimonialItem::rating)};

OrganizationTestimonialItem OrganizationTestimonialItem::fromJson(const Json &j)
{
    return json::fromFields<OrganizationTestimonialItem>(j);
}

Json OrganizationTestimonialItem::toJson() const
{
    return json::toFields(*this);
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
