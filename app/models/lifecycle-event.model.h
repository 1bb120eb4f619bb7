#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

/// One event in a lead's history, such as "program_created" or "workout_finished".
class LifecycleEvent {
public:
    std::string type;
    /// Epoch milliseconds.
    int64_t date = 0;
    std::optional<Json> properties;

    /// "type" and "date" are required; "properties" must be an object.
    /// The keys, in written order.
    static const json::FieldTable<LifecycleEvent> kFields;
    static LifecycleEvent fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const LifecycleEvent &) const = default;
};

} // namespace movara
