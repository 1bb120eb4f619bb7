#include "components/pages/organization/catalogue-product-rules.h"

#include <QUrl>

namespace movara::organization::catalogueProduct {

int heroDotCount(int imageCount)
{
    return imageCount >= 2 ? imageCount : 0;
}

std::string productAddress(const CatalogProduct &product, const std::string &partnerShopUrl)
{
    return product.url && !product.url->empty() ? *product.url : partnerShopUrl;
}

bool isShopAddress(const std::string &address)
{
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

std::vector<std::pair<std::string, CatalogProduct>> complementaryProducts(const ProductCatalogConfig &catalogue,
                                                                          const std::string &productId)
{
    std::vector<std::pair<std::string, CatalogProduct>> others;
    if (catalogue.products)
        for (const auto &[key, product] : *catalogue.products)
            if (key != productId)
                others.emplace_back(key, product);
    return others;
}

} // namespace movara::organization::catalogueProduct
