#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A trainer's account on a social network.
struct CoachSocialAccount {
    std::optional<std::string> service;
    std::optional<std::string> handle;
    std::optional<std::string> url;

    /// The keys, in written order.
    static const json::FieldTable<CoachSocialAccount> kFields;

    static CoachSocialAccount fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
