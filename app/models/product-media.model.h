#pragma once

#include "models/json.h"

#include <cstdint>
#include <string>

namespace movara {

/// One picture of a catalogue product.
class ProductMedia {
public:
    std::string url;
    /// Display position, ascending.
    int64_t position = 0;
    bool isThumbnail = false;

    static ProductMedia fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const ProductMedia &) const = default;
};

} // namespace movara
