#pragma once

#include "blocs/config-document.cache.h"
#include "models/product-catalog-config.model.h"
#include "utils/static-instance.h"

#include <map>
#include <optional>
#include <string>

namespace movara {

/// The partner's equipment catalogue ("Configs/product-details"): loaded once and kept for the process,
/// concurrent loads merged, products looked up by id or by name; never reset.
class ProductCatalogState {
public:
    using Instance = StaticInstance<ProductCatalogState>;
    using Read = ConfigDocumentCache<ProductCatalogConfig>::Read;

    explicit ProductCatalogState(Read read = {});

    static ProductCatalogState &instance();

    /// A successful load drops the name index, so that the next look-up by name sees the new catalogue.
    QFuture<std::optional<ProductCatalogConfig>> fetch(bool force = false);
    const std::optional<ProductCatalogConfig> &config() const { return m_cache.config(); }

    std::optional<CatalogProduct> productById(const std::string &id) const;
    /// productById, after one load when the product is not held yet.
    QFuture<std::optional<CatalogProduct>> getProduct(const std::string &id);
    /// The held products by name; a later product with the same name replaces an earlier one.
    const std::map<std::string, CatalogProduct> &productsByName();
    std::optional<CatalogProduct> productByName(const std::string &name);

private:
    ConfigDocumentCache<ProductCatalogConfig> m_cache;
    std::shared_ptr<std::optional<std::map<std::string, CatalogProduct>>> m_byName;
};

} // namespace movara
