#include "models/product-catalog-config.model.h"

namespace movara {

ProductCatalogConfig ProductCatalogConfig::fromJson(const Json &j)
{
    ProductCatalogConfig c;
    if (const Json *products = json::optObject(j, "products")) {
        c.products.emplace();
        for (const auto &[key, product] : products->items()) {
            if (!product.is_object())
                throw JsonTypeError("products", "expected an object for product \"" + key + "\"");
            c.products->emplace(key, CatalogProduct::fromJson(product));
        }
    }
    return c;
}

Json ProductCatalogConfig::toJson() const
{
    Json j = Json::object();
    if (products) {
        Json byKey = Json::object();
        for (const auto &[key, product] : *products)
            byKey[key] = product.toJson();
        j["products"] = std::move(byKey);
    }
    return j;
}

} // namespace movara
