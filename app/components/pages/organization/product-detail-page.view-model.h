#pragma once

#include "api/dataconnect/_base.h"
#include "components/content-cards/content-records.h"
#include "models/catalog-product.model.h"
#include "models/preset-filters.model.h"
#include "models/product-catalog-config.model.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>

namespace movara::organization {

/// One product of the partner's equipment catalogue: its gallery, the web-shop button, its features, the
/// other products and the exercises that can be trained with it.
class ProductDetailPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router.")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool unavailable READ unavailable NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QStringList imageUrls READ imageUrls NOTIFY changed)
    Q_PROPERTY(int dotCount READ dotCount NOTIFY changed)
    /// Its own signal: turning the gallery must not rebuild the gallery's pages.
    Q_PROPERTY(int currentImage READ currentImage WRITE setCurrentImage NOTIFY currentImageChanged)
    Q_PROPERTY(QStringList features READ features NOTIFY changed)
    /// Maps of "productId", "name" and "imageUrl", in the catalogue's order.
    Q_PROPERTY(QVariantList complementary READ complementary NOTIFY changed)
    /// "loading", "failed", "presets" or "none" (the section is left out).
    Q_PROPERTY(QString exercisesState READ exercisesState NOTIFY changed)
    Q_PROPERTY(QVariantList exercises READ exercises NOTIFY changed)
    Q_PROPERTY(QString exercisesBadge READ exercisesBadge NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    static constexpr int kSkeletonRows = 3;
    static constexpr int64_t kPageSize = 1000;

    struct Services {
        /// The held catalogue's product, after one shared load when it is not held; none when it is not there.
        std::function<QFuture<std::optional<CatalogProduct>>(const std::string &productId)> getProduct;
        /// The catalogue as held now.
        std::function<std::optional<ProductCatalogConfig>()> catalogue;
        std::function<QFuture<dataconnect::PaginatedResult<ExercisePreset>>(int64_t limit, int64_t offset,
                                                                            const PresetFilters &filters, bool ascending,
                                                                            const std::string &sortKey)>
            fetchPresets;
        /// The partner's web shop, opened for a product without an address of its own.
        std::string partnerShopUrl;
        std::function<void(const std::string &address)> openUrl;
        std::function<void(const std::string &productId)> openProduct;
        std::function<void()> goBack;
        std::function<void(const std::string &message)> logWarning;
    };

    ProductDetailPageViewModel(std::string productId, Services services, QObject *parent = nullptr);

    bool loading() const { return m_loading; }
    bool unavailable() const { return !m_loading && !m_product; }
    QString name() const;
    QStringList imageUrls() const;
    int dotCount() const;
    int currentImage() const { return m_currentImage; }
    void setCurrentImage(int index);
    QStringList features() const;
    QVariantList complementary() const;
    QString exercisesState() const;
    QVariantList exercises() const;
    QString exercisesBadge() const;
    QVariantMap texts() const;

    Q_INVOKABLE void openWebshop();
    Q_INVOKABLE void openProduct(const QString &productId);
    Q_INVOKABLE void goBack();

Q_SIGNALS:
    void changed();
    void currentImageChanged();

private:
    void fetchAllExercises();

    std::string m_productId;
    Services m_services;
    std::optional<CatalogProduct> m_product;
    bool m_loading = true;
    int m_currentImage = 0;
    enum class Exercises { Loading, Failed, Presets, None } m_exercisesState = Exercises::Loading;
    std::vector<std::shared_ptr<const ExercisePreset>> m_presets;
};

} // namespace movara::organization
