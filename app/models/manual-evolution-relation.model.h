#pragma once

#include "models/json.h"

#include <optional>
#include <string>

namespace movara {

/// A hand-made evolution link from one exercise to another within a category.
class ManualEvolutionRelation {
public:
    std::optional<std::string> from;
    std::optional<std::string> to;

    /// The keys, in written order.
    static const json::FieldTable<ManualEvolutionRelation> kFields;

    static ManualEvolutionRelation fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const ManualEvolutionRelation &) const = default;
};

} // namespace movara
