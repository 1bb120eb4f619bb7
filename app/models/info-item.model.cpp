#include "models/info-item.model.h"

namespace movara {

const json::FieldTable<InfoItem> InfoItem::kFields = {
    json::field("id", &InfoItem::id),
    json::field("title", &InfoItem::title),
    json::field("subtitle", &InfoItem::subtitle),
    json::field("body", &InfoItem::body),
    json::field("mediaUrl", &InfoItem::mediaUrl),
    json::field("mediaType", &InfoItem::mediaType),
    json::field("items", &InfoItem::items),
    json::field("mediaCarousel", &InfoItem::mediaCarousel),
    json::field("equipments", &InfoItem::equipments),
    json::field("faqs", &InfoItem::faqs)};

InfoItem InfoItem::fromJson(const Json &j)
{
    json::NestingGuard guard("items");
    InfoItem item;
    json::readFields(j, item, kFields);
    return item;
}

Json InfoItem::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
