#include "models/content/program/program-equipment-item.model.h"

namespace movara {

ProgramEquipmentItem ProgramEquipmentItem::fromJson(const Json &j)
{
    ProgramEquipmentItem item;
    item.name = json::optString(j, "name");
    item.description = json::optString(j, "description");
    item.productImageUrl = json::optString(j, "productImageUrl");
    item.productUrl = json::optString(j, "productUrl");
    item.productCta = json::optString(j, "productCta");
    return item;
}

Json ProgramEquipmentItem::toJson() const
{
    Json j = Json::object();
    json::put(j, "name", name);
    json::put(j, "description", description);
    json::put(j, "productImageUrl", productImageUrl);
    json::put(j, "productUrl", productUrl);
    json::put(j, "productCta", productCta);
    return j;
}

} // namespace movara
