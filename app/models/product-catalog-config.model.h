#pragma once

#include "models/catalog-product.model.h"
#include "models/json.h"

#include <map>
#include <optional>
#include <string>

namespace movara {

/// The partner's equipment catalogue: products by the key the pages ask for.
class ProductCatalogConfig {
public:
    std::optional<std::map<std::string, CatalogProduct>> products;

    static ProductCatalogConfig fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const ProductCatalogConfig &) const = default;
};

} // namespace movara
