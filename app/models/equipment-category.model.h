#pragma once

#include "models/equipment-category-doc.model.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// An equipment category as the pickers show it, in one language.
class EquipmentCategory {
public:
    std::optional<std::string> title;
    std::vector<std::string> equipment;
    std::vector<std::string> optionalEquipment;
    std::optional<std::vector<std::optional<std::string>>> subtitles;
    std::optional<std::string> questionnaireCategory;

    /// The catalogue entry in the app language.
    static EquipmentCategory fromDoc(const EquipmentCategoryDoc &doc);

    bool operator==(const EquipmentCategory &) const = default;
};

} // namespace movara
