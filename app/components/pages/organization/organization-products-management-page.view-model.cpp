#include "components/pages/organization/organization-products-management-page.view-model.h"

#include "components/pages/organization/organization-rules.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

namespace movara::organization {

OrganizationProductsManagementPageViewModel::OrganizationProductsManagementPageViewModel(Services services, QObject *parent)
    : QAbstractListModel(parent), m_services(std::move(services))
{
    m_hasOrganization = m_services.organizationId && m_services.organizationId().has_value();
    if (m_services.changes)
        connect(m_services.changes, &ProductChanges::changed, this, &OrganizationProductsManagementPageViewModel::loadProducts);
    loadProducts();
}

QString OrganizationProductsManagementPageViewModel::featuresText(const OrganizationProduct &product)
{
    const size_t count = product.features ? product.features->size() : 0;
    return count == 0 ? QString() : Texts::instance().organization()->products()->features(double(count));
}

void OrganizationProductsManagementPageViewModel::loadProducts()
{
    if (!m_services.organizationId || !m_services.organizationId() || !m_services.fetchProducts) {
        setLoading(false);
        return;
    }
    setLoading(true);
    // Loads are not serialised: whichever ends last sets the list.
    whenDone(this, failedOnThrow([&] { return m_services.fetchProducts(); }),
             [this](const std::vector<OrganizationProduct> &products) {
                 setProducts(products);
                 setLoading(false);
             },
             [this](const std::exception &error) {
                 if (m_services.showError)
                     m_services.showError(Texts::instance().organization()->products()->loadFailed(), QString::fromUtf8(error.what()));
                 setLoading(false);
             });
}

void OrganizationProductsManagementPageViewModel::openEditor(const std::optional<std::string> &productId)
{
    if (m_services.openEditor)
        m_services.openEditor(productId.value_or("new"));
}

void OrganizationProductsManagementPageViewModel::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    emit stateChanged();
}

void OrganizationProductsManagementPageViewModel::setProducts(std::vector<OrganizationProduct> products)
{
    beginResetModel();
    m_products = std::move(products);
    endResetModel();
    emit stateChanged();
}

int OrganizationProductsManagementPageViewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_products.size());
}

QVariant OrganizationProductsManagementPageViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const OrganizationProduct &product = m_products[size_t(index.row())];
    const auto text = [](const std::optional<std::string> &value) {
        return value ? QString::fromStdString(*value) : QString();
    };
    switch (role) {
    case ProductIdRole:
        return text(product.productId);
    case NameRole:
        return product.name && !product.name->empty() ? text(product.name)
                                                      : Texts::instance().organization()->products()->untitled();
    case DescriptionRole:
        return text(product.description);
    case InactiveRole:
        return !product.active.value_or(true);
    case PriceTextRole:
        return productPriceText(product);
    case FeaturesTextRole:
        return featuresText(product);
    default:
        return {};
    }
}

QHash<int, QByteArray> OrganizationProductsManagementPageViewModel::roleNames() const
{
    return {{ProductIdRole, "productId"}, {NameRole, "name"},           {DescriptionRole, "description"},
            {InactiveRole, "inactive"},   {PriceTextRole, "priceText"}, {FeaturesTextRole, "featuresText"}};
}

} // namespace movara::organization
