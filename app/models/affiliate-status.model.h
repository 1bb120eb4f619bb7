#pragma once

#include "models/json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace movara {

/// The revenue figures of one affiliate code; read only by the client.
struct AffiliateStatus {
    std::optional<int64_t> currentRevenue;
    std::optional<int64_t> totalRevenue;
    std::optional<double> affiliateShare;
    /// Month key ("month#year") to that month's figures, each kept as stored.
    std::optional<std::map<std::string, Json>> monthlyRevenue;

    /// The keys, in written order.
    static const json::FieldTable<AffiliateStatus> kFields;

    static AffiliateStatus fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
