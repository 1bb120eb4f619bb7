#include "models/content/routine-workout/follow-along/equipment-detail.model.h"

namespace movara {

const json::FieldTable<EquipmentDetail> EquipmentDetail::kFields = {
    json::field("id", &EquipmentDetail::id),
    json::field("name", &EquipmentDetail::name),
    json::field("localizedName", &EquipmentDetail::localizedName),
    json::field("manufacturer", &EquipmentDetail::manufacturer),
    json::field("productImageUrl", &EquipmentDetail::productImageUrl),
    json::field("shopUrl", &EquipmentDetail::shopUrl)};

EquipmentDetail EquipmentDetail::fromJson(const Json &j)
{
    return json::fromFields<EquipmentDetail>(j);
}

Json EquipmentDetail::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
