#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// One piece of equipment used in a follow-along workout.
struct EquipmentDetail {
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> localizedName;
    std::optional<std::string> manufacturer;
    std::optional<std::string> productImageUrl;
    std::optional<std::string> shopUrl;

    /// The keys, in written order.
    static const json::FieldTable<EquipmentDetail> kFields;

    static EquipmentDetail fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
