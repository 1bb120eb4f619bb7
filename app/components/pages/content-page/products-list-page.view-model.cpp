#include "components/pages/content-page/products-list-page.view-model.h"

#include "utils/when-done.h"

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

/// The placeholder of every loading cell.
const CatalogProduct &productsListSkeleton()
{
    static const CatalogProduct product = [] {
        CatalogProduct p;
        p.type = "strengthStation";
        p.name = "Produktname";
        return p;
    }();
    return product;
}

} // namespace

ProductsListPageViewModel::ProductsListPageViewModel(Services services, QObject *parent)
    : QAbstractListModel(parent), m_services(std::move(services))
{
}

int ProductsListPageViewModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_isLoading ? kSkeletonCells : int(m_entries.size());
}

QVariant ProductsListPageViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const bool skeleton = m_isLoading;
    const std::string id = skeleton ? "skeleton-" + std::to_string(index.row()) : m_entries[size_t(index.row())].first;
    const CatalogProduct &product = skeleton ? productsListSkeleton() : m_entries[size_t(index.row())].second;
    switch (role) {
    case ProductIdRole:
        return QString::fromStdString(id);
    case NameRole:
        return QString::fromStdString(product.name);
    case ImageUrlRole:
        return QString::fromStdString(product.previewImageUrl().value_or(""));
    case SkeletonRole:
        return skeleton;
    default:
        return {};
    }
}

QHash<int, QByteArray> ProductsListPageViewModel::roleNames() const
{
    return {{ProductIdRole, "productId"}, {NameRole, "name"}, {ImageUrlRole, "imageUrl"}, {SkeletonRole, "skeleton"}};
}

int ProductsListPageViewModel::columns(double availableWidth)
{
    return std::clamp(int(std::floor(availableWidth / 200)), 2, 6);
}

void ProductsListPageViewModel::load()
{
    if (!m_services.fetch)
        return;
    QFuture<std::optional<ProductCatalogConfig>> fetch = m_services.fetch();
    if (fetch.isFinished() && !fetch.isCanceled()) {
        show(fetch.resultCount() > 0 ? fetch.result() : std::nullopt);
        return;
    }
    beginResetModel();
    m_isLoading = true;
    endResetModel();
    emit stateChanged();
    whenDone(
        this, fetch, [this](std::optional<ProductCatalogConfig> config) { show(std::move(config)); },
        [this](const std::exception &) { show(std::nullopt); });
}

void ProductsListPageViewModel::show(std::optional<ProductCatalogConfig> config)
{
    beginResetModel();
    m_entries.clear();
    if (config && config->products) {
        for (const auto &[id, product] : *config->products)
            m_entries.emplace_back(id, product);
    }
    m_isLoading = false;
    endResetModel();
    emit stateChanged();
}

void ProductsListPageViewModel::open(const QString &productId)
{
    if (m_services.openProduct && !productId.startsWith(QLatin1String("skeleton-")))
        m_services.openProduct(productId.toStdString());
}

} // namespace movara
