#include "models/equipment-selection-config.model.h"

namespace movara {

EquipmentSelectionConfig EquipmentSelectionConfig::fromJson(const Json &j)
{
    return EquipmentSelectionConfig{json::optList<EquipmentCategoryDoc>(j, "categories")};
}

Json EquipmentSelectionConfig::toJson() const
{
    Json j = Json::object();
    json::putList(j, "categories", categories);
    return j;
}

} // namespace movara
