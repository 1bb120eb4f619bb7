#include "components/pages/organization/product-detail-page.view-model.h"

#include "components/pages/organization/catalogue-product-rules.h"
#include "i18n/translations.generated.h"
#include "utils/equipment-utils.h"
#include "utils/when-done.h"

namespace movara::organization {

ProductDetailPageViewModel::ProductDetailPageViewModel(std::string productId, Services services, QObject *parent)
    : QObject(parent), m_productId(std::move(productId)), m_services(std::move(services))
{
    if (!m_services.getProduct) {
        m_loading = false;
        return;
    }
    whenDone(
        this, m_services.getProduct(m_productId),
        [this](const std::optional<CatalogProduct> &product) {
            m_product = product;
            m_loading = false;
            emit changed();
            if (m_product)
                fetchAllExercises();
        },
        [this](const std::exception &) {
            m_loading = false;
            emit changed();
        });
}

void ProductDetailPageViewModel::fetchAllExercises()
{
    if (!m_services.fetchPresets) {
        m_exercisesState = Exercises::None;
        return;
    }
    PresetFilters filters;
    filters.equipment = expandAvailableEquipment({m_product->name});
    whenDone(
        this, m_services.fetchPresets(kPageSize, 0, filters, true, "name"),
        [this](const dataconnect::PaginatedResult<ExercisePreset> &page) {
            m_presets.clear();
            for (const auto &preset : page.items)
                m_presets.push_back(std::make_shared<const ExercisePreset>(preset));
            m_exercisesState = m_presets.empty() ? Exercises::None : Exercises::Presets;
            emit changed();
        },
        [this](const std::exception &error) {
            if (m_services.logWarning)
                m_services.logWarning(std::string("Loading the product's exercises failed: ") + error.what());
            m_exercisesState = Exercises::Failed;
            emit changed();
        });
}

QString ProductDetailPageViewModel::name() const
{
    return m_product ? QString::fromStdString(m_product->name) : QString();
}

QStringList ProductDetailPageViewModel::imageUrls() const
{
    QStringList urls;
    if (m_product)
        for (const auto &url : m_product->imageUrls())
            urls.append(QString::fromStdString(url));
    return urls;
}

int ProductDetailPageViewModel::dotCount() const
{
    return catalogueProduct::heroDotCount(int(imageUrls().size()));
}

void ProductDetailPageViewModel::setCurrentImage(int index)
{
    if (index == m_currentImage)
        return;
    m_currentImage = index;
    emit currentImageChanged();
}

QStringList ProductDetailPageViewModel::features() const
{
    QStringList list;
    if (m_product)
        for (const auto &feature : m_product->features)
            list.append(QString::fromStdString(feature));
    return list;
}

QVariantList ProductDetailPageViewModel::complementary() const
{
    QVariantList cards;
    const auto catalogue = m_services.catalogue ? m_services.catalogue() : std::nullopt;
    if (!catalogue)
        return cards;
    for (const auto &[key, product] : catalogueProduct::complementaryProducts(*catalogue, m_productId))
        cards.append(QVariantMap{{QStringLiteral("productId"), QString::fromStdString(key)},
                                 {QStringLiteral("name"), QString::fromStdString(product.name)},
                                 {QStringLiteral("imageUrl"), QString::fromStdString(product.previewImageUrl().value_or(""))}});
    return cards;
}

QString ProductDetailPageViewModel::exercisesState() const
{
    switch (m_exercisesState) {
    case Exercises::Loading: return QStringLiteral("loading");
    case Exercises::Failed: return QStringLiteral("failed");
    case Exercises::Presets: return QStringLiteral("presets");
    case Exercises::None: break;
    }
    return QStringLiteral("none");
}

QVariantList ProductDetailPageViewModel::exercises() const
{
    QVariantList rows;
    if (m_exercisesState == Exercises::Loading) {
        for (int i = 0; i < kSkeletonRows; ++i)
            rows.append(QVariant::fromValue(PresetRecord(std::make_shared<const ExercisePreset>(ExercisePreset::skeleton()))));
        return rows;
    }
    for (const auto &preset : m_presets)
        rows.append(QVariant::fromValue(PresetRecord(preset)));
    return rows;
}

QString ProductDetailPageViewModel::exercisesBadge() const
{
    return m_exercisesState == Exercises::Presets ? QString::number(m_presets.size()) : QString();
}

QVariantMap ProductDetailPageViewModel::texts() const
{
    auto *page = Texts::instance().app()->productDetailPage();
    auto *detail = Texts::instance().organization()->productDetail();
    return {{QStringLiteral("viewInWebshop"), page->viewInWebshop()},
            {QStringLiteral("features"), page->features()},
            {QStringLiteral("complementaryEquipment"), page->complementaryEquipment()},
            {QStringLiteral("suitableExercises"), page->suitableExercises()},
            {QStringLiteral("errorLoadingExercises"), Texts::instance().app()->exerciseLibrary()->errorLoadingExercises()},
            {QStringLiteral("unavailable"), detail->unavailable()},
            {QStringLiteral("brand"), detail->brand()}};
}

void ProductDetailPageViewModel::openWebshop()
{
    if (!m_product)
        return;
    const std::string address = catalogueProduct::productAddress(*m_product, m_services.partnerShopUrl);
    if (!catalogueProduct::isShopAddress(address)) {
        if (m_services.logWarning)
            m_services.logWarning("A catalogue product's address is no web address and is not opened: " + address);
        return;
    }
    if (m_services.openUrl)
        m_services.openUrl(address);
}

void ProductDetailPageViewModel::openProduct(const QString &productId)
{
    if (m_services.openProduct)
        m_services.openProduct(productId.toStdString());
}

void ProductDetailPageViewModel::goBack()
{
    if (m_services.goBack)
        m_services.goBack();
}

} // namespace movara::organization
