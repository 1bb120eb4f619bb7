#pragma once

#include "models/json.h"

#include <optional>
#include <string>

namespace movara {

/// One media entry of an info block's carousel.
class InfoItemMediaInfo {
public:
    std::optional<std::string> mediaUrl;
    std::optional<std::string> mediaType;
    /// The player shows its controls.
    std::optional<bool> showControls;

    /// The keys, in written order.
    static const json::FieldTable<InfoItemMediaInfo> kFields;

    static InfoItemMediaInfo fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const InfoItemMediaInfo &) const = default;
};

} // namespace movara
