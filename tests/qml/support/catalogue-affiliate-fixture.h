#pragma once

#include "components/pages/organization/affiliate-dashboard-page.view-model.h"
#include "components/pages/organization/product-detail-page.view-model.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

namespace movara::test_support {

/// The catalogue product page over a catalogue of five products held in memory, and the affiliate
/// dashboard of a partner with two codes, answered at once.
class CatalogueAffiliateFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
    Q_PROPERTY(QStringList opened READ opened)
public:
    using QObject::QObject;

    /// The product of the key ("rack" has three images and features, "mat" none; others are not there).
    Q_INVOKABLE movara::organization::ProductDetailPageViewModel *product(const QString &key)
    {
        organization::ProductDetailPageViewModel::Services s;
        s.getProduct = [](const std::string &id) {
            const ProductCatalogConfig held = catalogue();
            const auto &products = *held.products;
            const auto found = products.find(id);
            return QtFuture::makeReadyFuture(found == products.end() ? std::optional<CatalogProduct>() : found->second);
        };
        s.catalogue = [] { return std::optional<ProductCatalogConfig>(catalogue()); };
        s.fetchPresets = [](int64_t, int64_t, const PresetFilters &, bool, const std::string &) {
            dataconnect::PaginatedResult<ExercisePreset> page;
            for (const char *name : {"Bench press", "Pull-up"})
                page.items.push_back(ExercisePreset::fromJson(Json{{"id", name}, {"name", name}, {"equipment", {"Rack"}}}));
            return QtFuture::makeReadyFuture(page);
        };
        s.partnerShopUrl = "https://shop.test";
        s.openUrl = [this](const std::string &address) { m_opened.append(QString::fromStdString(address)); };
        return keptHere(new organization::ProductDetailPageViewModel(key.toStdString(), std::move(s), this));
    }

    /// The dashboard of the partner "p1" (codes A and B); any other id is not permitted.
    Q_INVOKABLE movara::organization::AffiliateDashboardPageViewModel *dashboard(const QString &partnerId)
    {
        m_services.getAffiliatePartner = [](const std::string &id) {
            std::optional<AffiliatePartnersInfo> partner;
            if (id == "p1")
                partner = AffiliatePartnersInfo::fromJson(Json{{"codes", {"SPRING", "GYM20"}}, {"displayName", "Dora Fit"}});
            return QtFuture::makeReadyFuture(partner);
        };
        m_services.fetchAffiliateCodeData = [](const std::string &code) {
            const Json months = code == "SPRING"
                                    ? Json{{"2#2025", {{"revenue", 12345}}}, {"10#2024", {{"revenue", 5000}, {"paid", true}}}}
                                    : Json{{"1#2025", {{"revenue", 2500}, {"affiliateShare", 0.3}}}};
            return QtFuture::makeReadyFuture(std::optional<AffiliateStatus>(
                AffiliateStatus::fromJson(Json{{"affiliateShare", 0.2}, {"monthlyRevenue", months}})));
        };
        m_services.signedIn = [] { return true; };
        return keptHere(new organization::AffiliateDashboardPageViewModel(partnerId.toStdString(), m_services, this));
    }

    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }
    QStringList opened() const { return m_opened; }

private:
    template <typename T> static T *keptHere(T *object)
    {
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        return object;
    }

    static ProductCatalogConfig catalogue()
    {
        ProductCatalogConfig config;
        config.products.emplace();
        const auto add = [&config](const std::string &key, const std::string &name, int images, std::vector<std::string> features) {
            Json media = Json::array();
            for (int i = 0; i < images; ++i)
                media.push_back({{"url", "https://img.test/" + key + std::to_string(i) + ".png"}, {"position", i}});
            config.products->emplace(key, CatalogProduct::fromJson(Json{{"type", "equipment"}, {"name", name},
                                                                        {"features", features}, {"media", media}}));
        };
        add("rack", "Power rack", 3, {"Height-adjustable safety bars", "Multi-grip pull-up bar", "Steel frame"});
        add("mat", "Training mat", 0, {});
        add("bench", "Flat bench", 1, {"Foldable"});
        add("bands", "Resistance bands", 1, {});
        add("rings", "Gymnastic rings", 0, {});
        return config;
    }

    organization::AffiliateDashboardServices m_services;
    QStringList m_opened;
};

} // namespace movara::test_support
