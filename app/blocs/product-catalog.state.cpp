#include "blocs/product-catalog.state.h"

#include "blocs/config-documents.h"

namespace movara {

namespace {

std::optional<CatalogProduct> productCatalogLookup(const std::optional<ProductCatalogConfig> &config, const std::string &id)
{
    if (!config || !config->products)
        return std::nullopt;
    const auto found = config->products->find(id);
    if (found == config->products->end())
        return std::nullopt;
    return found->second;
}

} // namespace

ProductCatalogState::ProductCatalogState(Read read)
    : m_cache(read ? std::move(read) : configDocuments::liveRead("product-details"),
              {"Configs/product-details document not found", "Error fetching tormund products"}),
      m_byName(std::make_shared<std::optional<std::map<std::string, CatalogProduct>>>())
{
}

ProductCatalogState &ProductCatalogState::instance()
{
    if (ProductCatalogState *installed = Instance::find())
        return *installed;
    static ProductCatalogState process;
    return process;
}

QFuture<std::optional<ProductCatalogConfig>> ProductCatalogState::fetch(bool force)
{
    return m_cache.fetch(force).then([byName = m_byName](std::optional<ProductCatalogConfig> config) {
        if (config)
            byName->reset();
        return config;
    });
}

std::optional<CatalogProduct> ProductCatalogState::productById(const std::string &id) const
{
    return productCatalogLookup(m_cache.config(), id);
}

QFuture<std::optional<CatalogProduct>> ProductCatalogState::getProduct(const std::string &id)
{
    if (auto product = productById(id))
        return QtFuture::makeReadyFuture(std::move(product));
    // The catalogue is read again from the cache's shared state, which outlives this holder.
    return fetch().then([cache = m_cache, id](const std::optional<ProductCatalogConfig> &) {
        return productCatalogLookup(cache.config(), id);
    });
}

const std::map<std::string, CatalogProduct> &ProductCatalogState::productsByName()
{
    if (!*m_byName) {
        std::map<std::string, CatalogProduct> index;
        if (const auto &config = m_cache.config(); config && config->products) {
            for (const auto &[id, product] : *config->products)
                index.insert_or_assign(product.name, product);
        }
        *m_byName = std::move(index);
    }
    return **m_byName;
}

std::optional<CatalogProduct> ProductCatalogState::productByName(const std::string &name)
{
    const auto &index = productsByName();
    const auto found = index.find(name);
    return found == index.end() ? std::nullopt : std::optional<CatalogProduct>(found->second);
}

} // namespace movara
