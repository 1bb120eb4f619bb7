#include "models/info-item.model.h"

namespace movara {

InfoItem InfoItem::fromJson(const Json &j)
{
    json::NestingGuard guard("items");
    InfoItem item;
    item.id = json::optString(j, "id");
    item.title = json::optString(j, "title");
    item.subtitle = json::optString(j, "subtitle");
    item.body = json::optString(j, "body");
    item.mediaUrl = json::optString(j, "mediaUrl");
    item.mediaType = json::optString(j, "mediaType");
    item.items = json::optList<InfoItem>(j, "items");
    item.mediaCarousel = json::optList<InfoItemMediaInfo>(j, "mediaCarousel");
    item.equipments = json::optList<ProgramEquipmentItem>(j, "equipments");
    item.faqs = json::optList<ProgramFaqItem>(j, "faqs");
    return item;
}

Json InfoItem::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "title", title);
    json::put(j, "subtitle", subtitle);
    json::put(j, "body", body);
    json::put(j, "mediaUrl", mediaUrl);
    json::put(j, "mediaType", mediaType);
    json::putList(j, "items", items);
    json::putList(j, "mediaCarousel", mediaCarousel);
    json::putList(j, "equipments", equipments);
    json::putList(j, "faqs", faqs);
    return j;
}

} // namespace movara
