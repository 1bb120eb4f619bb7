#pragma once

#include "models/catalog-product.model.h"
#include "models/product-catalog-config.model.h"

#include <string>
#include <utility>
#include <vector>

namespace movara::organization::catalogueProduct {

/// The gallery's dots: one per image when there are two or more, none otherwise.
int heroDotCount(int imageCount);
/// Where "View in Webshop" leads: the product's own page, else the partner's shop.
std::string productAddress(const CatalogProduct &product, const std::string &partnerShopUrl);
/// Only web addresses leave the app from a catalogue: the catalogue is a document others write.
bool isShopAddress(const std::string &address);
/// Every other product of the catalogue, by key, in the catalogue's order.
std::vector<std::pair<std::string, CatalogProduct>> complementaryProducts(const ProductCatalogConfig &catalogue,
                                                                          const std::string &productId);

} // namespace movara::organization::catalogueProduct
