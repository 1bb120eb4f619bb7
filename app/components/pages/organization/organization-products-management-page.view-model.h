#pragma once

#include "components/pages/organization/product-changes.h"
#include "models/organization-product.model.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara::organization {

/// The selected organisation's products for the coach: loads them, opens the editor, and loads again after
/// the editor saved or deleted one.
class OrganizationProductsManagementPageViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the products route.")
    Q_PROPERTY(bool hasOrganization READ hasOrganization CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY stateChanged)
public:
    enum Role { ProductIdRole = Qt::UserRole + 1, NameRole, DescriptionRole, InactiveRole, PriceTextRole, FeaturesTextRole };

    struct Services {
        std::function<std::optional<std::string>()> organizationId;
        std::function<QFuture<std::vector<OrganizationProduct>>()> fetchProducts;
        /// Opens the editor on the product id, "new" for a new product.
        std::function<void(const std::string &productId)> openEditor;
        std::function<void(const QString &message, const QString &error)> showError;
        /// Announces the editor's saves and deletions; may be null.
        ProductChanges *changes = nullptr;
    };

    explicit OrganizationProductsManagementPageViewModel(Services services, QObject *parent = nullptr);

    bool hasOrganization() const { return m_hasOrganization; }
    bool loading() const { return m_loading; }
    bool isEmpty() const { return m_products.empty(); }
    /// The number of features as the card shows it ("1 features" too); empty without features.
    static QString featuresText(const OrganizationProduct &product);

    Q_INVOKABLE void loadProducts();
    Q_INVOKABLE void addProduct() { openEditor(std::nullopt); }
    Q_INVOKABLE void openProduct(const QString &productId) { openEditor(productId.toStdString()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void stateChanged();

private:
    void openEditor(const std::optional<std::string> &productId);
    void setLoading(bool loading);
    void setProducts(std::vector<OrganizationProduct> products);

    Services m_services;
    bool m_hasOrganization = false;
    bool m_loading = true;
    std::vector<OrganizationProduct> m_products;
};

} // namespace movara::organization
