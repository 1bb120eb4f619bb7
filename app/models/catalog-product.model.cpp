#include "models/catalog-product.model.h"

#include <algorithm>

namespace movara {

CatalogProduct CatalogProduct::fromJson(const Json &j)
{
    CatalogProduct p;
    p.type = json::reqString(j, "type");
    p.name = json::reqString(j, "name");
    p.sku = json::optString(j, "sku");
    p.url = json::optString(j, "url");
    if (const Json *price = json::find(j, "price")) {
        json::asDouble(*price, "price");
        p.price = json::keep(*price, "price");
    }
    p.available = json::optBool(j, "available");
    p.features = json::optStringList(j, "features").value_or(std::vector<std::string>{});
    p.media = json::optList<ProductMedia>(j, "media").value_or(std::vector<ProductMedia>{});
    return p;
}

Json CatalogProduct::toJson() const
{
    Json j = {{"type", type}, {"name", name}};
    json::put(j, "sku", sku);
    json::put(j, "url", url);
    json::put(j, "price", price);
    json::put(j, "available", available);
    j["features"] = features;
    json::putList(j, "media", std::optional(media));
    return j;
}

std::vector<ProductMedia> CatalogProduct::mediaByPosition() const
{
    std::vector<ProductMedia> sorted = media;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ProductMedia &a, const ProductMedia &b) { return a.position < b.position; });
    return sorted;
}

std::vector<std::string> CatalogProduct::imageUrls() const
{
    std::vector<std::string> urls;
    for (const ProductMedia &m : mediaByPosition())
        urls.push_back(m.url);
    return urls;
}

std::optional<std::string> CatalogProduct::previewImageUrl() const
{
    const std::vector<ProductMedia> sorted = mediaByPosition();
    if (sorted.empty())
        return std::nullopt;
    auto thumbnail = std::find_if(sorted.begin(), sorted.end(), [](const ProductMedia &m) { return m.isThumbnail; });
    return thumbnail != sorted.end() ? thumbnail->url : sorted.front().url;
}

} // namespace movara
