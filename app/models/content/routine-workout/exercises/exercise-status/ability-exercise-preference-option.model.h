#pragma once

#include "models/json.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// One exercise that an ability offers the athlete to prefer.
class AbilityExercisePreferenceOption {
public:
    std::string id;
    std::string title;
    std::optional<std::string> subtitle;
    std::optional<std::string> previewUrl;
    std::optional<std::vector<std::string>> equipment;
    std::optional<bool> isMissingEquipment;

    /// "id" and "title" are required.
    /// The keys, in written order.
    static const json::FieldTable<AbilityExercisePreferenceOption> kFields;
    static AbilityExercisePreferenceOption fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
