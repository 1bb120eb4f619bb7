#pragma once

#include "models/json.h"

#include <optional>
#include <string>

namespace movara {

/// One suggested piece of equipment with its product link.
struct ProgramEquipmentItem {
    std::optional<std::string> name;
    std::optional<std::string> description;
    std::optional<std::string> productImageUrl;
    std::optional<std::string> productUrl;
    std::optional<std::string> productCta;

    static ProgramEquipmentItem fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const ProgramEquipmentItem &) const = default;
};

} // namespace movara
