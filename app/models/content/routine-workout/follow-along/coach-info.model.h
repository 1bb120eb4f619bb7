#pragma once

#include "models/content/routine-workout/follow-along/coach-social-account.model.h"
#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The trainer of a follow-along routine.
struct CoachInfo {
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> title;
    std::optional<std::string> profileImageUrl;
    std::optional<std::string> heroImageUrl;
    std::optional<std::string> description;
    std::optional<std::vector<CoachSocialAccount>> socialAccounts;

    /// The keys, in written order.
    static const json::FieldTable<CoachInfo> kFields;

    static CoachInfo fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
