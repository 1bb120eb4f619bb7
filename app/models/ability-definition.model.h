#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

/// An ability that an organisation defines: a movement skill or quality that programs train.
class AbilityDefinition {
public:
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> description;
    std::optional<std::string> organizationId;
    /// Epoch milliseconds.
    std::optional<int64_t> createdAt;
    std::optional<int64_t> updatedAt;
    /// User id of the creator.
    std::optional<std::string> createdBy;

    /// The keys, in written order.
    static const json::FieldTable<AbilityDefinition> kFields;

    static AbilityDefinition fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const AbilityDefinition &) const = default;
};

} // namespace movara
