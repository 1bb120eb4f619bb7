#pragma once

#include "models/product-catalog-config.model.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace movara {

/// The partner's equipment catalogue as a grid of product cards: six placeholder cards while it loads,
/// then one card per product in the catalogue's order, or the no-products text.
class ProductsListPageViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router for its page.")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool showNoProducts READ showNoProducts NOTIFY stateChanged)
public:
    struct Services {
        /// The cached catalogue, the load in flight, or a new load; none when there is none.
        std::function<QFuture<std::optional<ProductCatalogConfig>>()> fetch;
        std::function<void(const std::string &productId)> openProduct;
    };

    static constexpr int kSkeletonCells = 6;
    enum Role { ProductIdRole = Qt::UserRole + 1, NameRole, ImageUrlRole, SkeletonRole };

    explicit ProductsListPageViewModel(Services services, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool isLoading() const { return m_isLoading; }
    bool showNoProducts() const { return !m_isLoading && m_entries.empty(); }

    /// The whole part of the width over 200, held between 2 and 6.
    Q_INVOKABLE static int columns(double availableWidth);
    /// Asks the catalogue again, as each drawing of the page does; a held catalogue answers at once.
    Q_INVOKABLE void load();
    Q_INVOKABLE void open(const QString &productId);

signals:
    void stateChanged();

private:
    void show(std::optional<ProductCatalogConfig> config);

    Services m_services;
    std::vector<std::pair<std::string, CatalogProduct>> m_entries;
    bool m_isLoading = false;
};

} // namespace movara
