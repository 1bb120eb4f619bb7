#pragma once

#include "models/content/program/program-equipment-item.model.h"
#include "models/json.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A titled group of suggested equipment.
struct ProgramEquipment {
    std::string title;
    std::optional<std::string> subtitle;
    std::optional<std::vector<ProgramEquipmentItem>> items;

    /// "title" is required.
    static ProgramEquipment fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
