#include "models/content/routine-workout/follow-along/equipment-detail.model.h"

namespace movara {

EquipmentDetail EquipmentDetail::fromJson(const Json &j)
{
    EquipmentDetail r;
    r.id = json::optString(j, "id");
    r.name = json::optString(j, "name");
    r.localizedName = json::optString(j, "localizedName");
    r.manufacturer = json::optString(j, "manufacturer");
    r.productImageUrl = json::optString(j, "productImageUrl");
    r.shopUrl = json::optString(j, "shopUrl");
    return r;
}

Json EquipmentDetail::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "name", name);
    json::put(j, "localizedName", localizedName);
    json::put(j, "manufacturer", manufacturer);
    json::put(j, "productImageUrl", productImageUrl);
    json::put(j, "shopUrl", shopUrl);
    return j;
}

} // namespace movara
