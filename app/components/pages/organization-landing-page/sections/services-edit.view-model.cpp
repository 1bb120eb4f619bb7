#include "components/pages/organization-landing-page/sections/services-edit.view-model.h"

#include "i18n/translations.generated.h"
#include "models/organization-product.model.h"
#include "utils/when-done.h"

#include <QVariantMap>

#include <algorithm>

namespace movara::landing {

namespace {

auto *servicesTexts()
{
    return Texts::instance().organization()->landingEditor()->services();
}

bool contains(const std::vector<std::string> &ids, const std::optional<std::string> &id)
{
    return id && std::find(ids.begin(), ids.end(), *id) != ids.end();
}

std::vector<OrganizationProduct> chosenOf(const std::vector<OrganizationProduct> &products,
                                          const std::vector<std::string> &ids)
{
    std::vector<OrganizationProduct> chosen;
    for (const OrganizationProduct &product : products)
        if (contains(ids, product.productId))
            chosen.push_back(product);
    return chosen;
}

} // namespace

QString productPriceLine(const OrganizationProduct &product)
{
    const QString currency = QString::fromStdString(product.currency.value_or("usd")).toUpper();
    return currency + QLatin1Char(' ') + QString::number(static_cast<double>(product.price.value_or(0)) / 100.0, 'f', 2);
}

QString productName(const OrganizationProduct &product)
{
    return product.name && !product.name->empty() ? QString::fromStdString(*product.name) : servicesTexts()->untitled();
}

bool productInactive(const OrganizationProduct &product)
{
    return product.active != true;
}

ProductSelectionDialogViewModel::ProductSelectionDialogViewModel(
    std::vector<std::string> chosen, int maximum, std::function<QFuture<std::vector<OrganizationProduct>>()> fetchProducts,
    QObject *parent)
    : QObject(parent), m_maximum(maximum)
{
    for (std::string &id : chosen)
        if (!isChosen(id))
            m_chosen.push_back(std::move(id));
    whenDone(
        this, failedOnThrow([&] { return fetchProducts(); }),
        [this](const std::vector<OrganizationProduct> &products) {
            m_products = products;
            m_loading = false;
            emit changed();
        },
        [this](const std::exception &) {
            m_loading = false;
            emit changed();
        });
}

ProductSelectionDialogViewModel::~ProductSelectionDialogViewModel() = default;

bool ProductSelectionDialogViewModel::isChosen(const std::string &id) const
{
    return std::find(m_chosen.begin(), m_chosen.end(), id) != m_chosen.end();
}

QVariantList ProductSelectionDialogViewModel::rows() const
{
    QVariantList rows;
    const bool room = static_cast<int>(m_chosen.size()) < m_maximum;
    for (const OrganizationProduct &product : m_products) {
        const std::string id = product.productId.value_or("");
        const bool chosen = isChosen(id);
        const std::size_t features = product.features ? product.features->size() : 0;
        rows.append(QVariantMap{
            {QStringLiteral("id"), QString::fromStdString(id)},
            {QStringLiteral("name"), productName(product)},
            {QStringLiteral("priceLine"), productPriceLine(product)},
            {QStringLiteral("featuresLine"), features ? servicesTexts()->featuresLine(double(features)) : QString()},
            {QStringLiteral("chosen"), chosen},
            {QStringLiteral("enabled"), chosen || room},
        });
    }
    return rows;
}

QString ProductSelectionDialogViewModel::counter() const
{
    return servicesTexts()->counter(QString::number(m_chosen.size()), QString::number(m_maximum));
}

QString ProductSelectionDialogViewModel::intro() const
{
    return servicesTexts()->dialogIntro(QString::number(m_maximum));
}

void ProductSelectionDialogViewModel::toggle(const QString &id)
{
    const std::string key = id.toStdString();
    const auto found = std::find(m_chosen.begin(), m_chosen.end(), key);
    if (found != m_chosen.end())
        m_chosen.erase(found);
    else if (static_cast<int>(m_chosen.size()) < m_maximum)
        m_chosen.push_back(key);
    else
        return;
    emit changed();
}

LandingServicesEditPageViewModel::LandingServicesEditPageViewModel(LandingEditorServices services, LandingProductServices products,
                                                                   QObject *parent)
    : QObject(parent), m_frame(new LandingEditorFrame(std::move(services), this)), m_products(std::move(products))
{
    const std::optional<OrganizationLandingPage> &page = m_frame->page();
    if (page && page->services) {
        m_title = QString::fromStdString(page->services->title);
        m_description = QString::fromStdString(page->services->description);
    }
    const std::vector<std::string> ids = productIds();
    if (ids.empty()) {
        m_loading = false;
        return;
    }
    whenDone(
        this, failedOnThrow([this] { return m_products.fetchProducts(); }),
        [this](const std::vector<OrganizationProduct> &fetched) {
            m_shown = chosenOf(fetched, productIds());
            m_loading = false;
            emit changed();
        },
        [this](const std::exception &) {
            m_loading = false;
            emit changed();
        });
}

LandingServicesEditPageViewModel::~LandingServicesEditPageViewModel() = default;

std::vector<std::string> LandingServicesEditPageViewModel::productIds()
{
    const std::optional<OrganizationLandingPage> &page = m_frame->page();
    if (!page || !page->services || !page->services->productIds)
        return {};
    return *page->services->productIds;
}

QVariantList LandingServicesEditPageViewModel::cards() const
{
    QVariantList cards;
    for (const OrganizationProduct &product : m_shown) {
        QStringList features;
        for (const std::string &feature : product.features.value_or(std::vector<std::string>{})) {
            if (features.size() == 3)
                break;
            features << QString::fromStdString(feature);
        }
        cards.append(QVariantMap{
            {QStringLiteral("id"), QString::fromStdString(product.productId.value_or(""))},
            {QStringLiteral("name"), productName(product)},
            {QStringLiteral("priceLine"), productPriceLine(product)},
            {QStringLiteral("inactive"), productInactive(product)},
            {QStringLiteral("description"), QString::fromStdString(product.description.value_or(""))},
            {QStringLiteral("features"), features},
        });
    }
    return cards;
}

OrganizationServices &LandingServicesEditPageViewModel::ensureSection()
{
    OrganizationLandingPage &page = m_frame->ensurePage();
    if (!page.services)
        page.services = OrganizationServices{};
    return *page.services;
}

void LandingServicesEditPageViewModel::setTitle(const QString &text)
{
    ensureSection().title = text.toStdString();
}

void LandingServicesEditPageViewModel::setDescription(const QString &text)
{
    ensureSection().description = text.toStdString();
}

void LandingServicesEditPageViewModel::openProductSelection()
{
    whenDone(
        this, failedOnThrow([this] { return m_products.selectProducts(productIds(), kMaximum); }),
        [this](const std::optional<std::vector<std::string>> &chosen) {
            if (!chosen)
                return;
            ensureSection().productIds = *chosen;
            showFetched(*chosen);
        },
        [](const std::exception &) {});
}

void LandingServicesEditPageViewModel::showFetched(const std::vector<std::string> &ids)
{
    whenDone(
        this, failedOnThrow([this] { return m_products.fetchProducts(); }),
        [this, ids](const std::vector<OrganizationProduct> &fetched) {
            m_shown = chosenOf(fetched, ids);
            emit changed();
        },
        [this](const std::exception &error) {
            // The choice is kept in the section; only the cards cannot be shown.
            if (m_products.logFailure)
                m_products.logFailure(std::string("Fetching the chosen products failed: ") + error.what());
            m_shown.clear();
            emit changed();
        });
}

void LandingServicesEditPageViewModel::reorder(int from, int to)
{
    const int size = static_cast<int>(m_shown.size());
    if (from < 0 || from >= size || to < 0 || to > size)
        return;
    if (from < to)
        --to;
    OrganizationProduct moved = m_shown[static_cast<std::size_t>(from)];
    m_shown.erase(m_shown.begin() + from);
    m_shown.insert(m_shown.begin() + to, std::move(moved));
    std::optional<OrganizationLandingPage> &page = m_frame->page();
    if (page && page->services) {
        std::vector<std::string> ids;
        for (const OrganizationProduct &product : m_shown)
            ids.push_back(product.productId.value_or(""));
        page->services->productIds = ids;
    }
    emit changed();
}

void LandingServicesEditPageViewModel::removeProduct(const QString &id)
{
    const std::string key = id.toStdString();
    std::optional<OrganizationLandingPage> &page = m_frame->page();
    if (page && page->services && page->services->productIds) {
        std::vector<std::string> &ids = *page->services->productIds;
        const auto found = std::find(ids.begin(), ids.end(), key);
        if (found != ids.end())
            ids.erase(found);
    }
    m_shown.erase(std::remove_if(m_shown.begin(), m_shown.end(),
                                 [&key](const OrganizationProduct &product) { return product.productId == key; }),
                  m_shown.end());
    emit changed();
}

std::optional<QString> LandingServicesEditPageViewModel::validate()
{
    if (productIds().empty())
        return servicesTexts()->atLeastOne();
    return std::nullopt;
}

void LandingServicesEditPageViewModel::save()
{
    m_frame->save(validate(), servicesTexts()->saved());
}

} // namespace movara::landing
