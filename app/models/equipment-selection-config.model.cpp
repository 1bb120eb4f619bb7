#include "models/equipment-selection-config.model.h"

namespace movara {

const json::FieldTable<EquipmentSelectionConfig> EquipmentSelectionConfig::kFields = {
    json::field("categories", &EquipmentSelectionConfig::categories)};

EquipmentSelectionConfig EquipmentSelectionConfig::fromJson(const Json &j)
{
    return json::fromFields<EquipmentSelectionConfig>(j);
}

Json EquipmentSelectionConfig::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
