#pragma once

#include "models/equipment-category-doc.model.h"
#include "models/json.h"

#include <optional>
#include <vector>

namespace movara {

/// The equipment catalogue that the equipment pickers offer, in display order.
class EquipmentSelectionConfig {
public:
    std::optional<std::vector<EquipmentCategoryDoc>> categories;

    /// The keys, in written order.
    static const json::FieldTable<EquipmentSelectionConfig> kFields;

    static EquipmentSelectionConfig fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const EquipmentSelectionConfig &) const = default;
};

} // namespace movara
