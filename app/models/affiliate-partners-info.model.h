#pragma once

#include "models/json.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// Who an affiliate partner is and which affiliate codes are theirs; read only by the client.
struct AffiliatePartnersInfo {
    std::optional<std::vector<std::string>> codes;
    std::optional<std::string> displayName;
    std::optional<std::string> profileUrl;

    /// The keys, in written order.
    static const json::FieldTable<AffiliatePartnersInfo> kFields;

    static AffiliatePartnersInfo fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
