#pragma once

#include "models/json.h"
#include "models/product-media.model.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// An equipment product of the partner catalogue.
class CatalogProduct {
public:
    std::string type;
    std::string name;
    std::optional<std::string> sku;
    std::optional<std::string> url;
    /// A JSON number kept as stored, integer or real.
    std::optional<Json> price;
    std::optional<bool> available;
    std::vector<std::string> features;
    std::vector<ProductMedia> media;

    static CatalogProduct fromJson(const Json &j);
    Json toJson() const;

    /// The media addresses by position; the product's own list keeps its order.
    std::vector<std::string> imageUrls() const;
    /// The first media marked as thumbnail by position, else the first media; none without media.
    std::optional<std::string> previewImageUrl() const;

    bool operator==(const CatalogProduct &) const = default;

private:
    std::vector<ProductMedia> mediaByPosition() const;
};

} // namespace movara
