#include "components/pages/organization/edit-organization-product-page.view-model.h"

#include "components/pages/organization/organization-rules.h"
#include "i18n/translations.generated.h"
#include "utils/debug-print.h"
#include "utils/when-done.h"

#include <QVariantMap>

#include <array>

namespace movara::organization {

namespace {

constexpr std::array<const char *, 3> kCtaTypes = {"checkout", "contact", "assessment"};
constexpr int kContact = 1;
constexpr int kAssessment = 2;

auto *editorTexts()
{
    return Texts::instance().organization()->productEditor();
}

QString textOf(const std::optional<std::string> &value)
{
    return value ? QString::fromStdString(*value) : QString();
}

} // namespace

AssessmentFormPickerViewModel::AssessmentFormPickerViewModel(std::vector<AssessmentForm> forms,
                                                             std::optional<std::string> current, QObject *parent)
    : QObject(parent), m_forms(std::move(forms)), m_current(std::move(current))
{
}

QVariantList AssessmentFormPickerViewModel::options() const
{
    QVariantList list;
    for (const auto &[id, title] : m_forms)
        list << QVariantMap{{QStringLiteral("title"), title ? QString::fromStdString(*title) : editorTexts()->untitled()},
                            {QStringLiteral("selected"), m_current == id}};
    return list;
}

void AssessmentFormPickerViewModel::choose(int index)
{
    if (index >= 0 && index < int(m_forms.size()))
        emit chosen(QString::fromStdString(m_forms[size_t(index)].first));
}

EditOrganizationProductPageViewModel::EditOrganizationProductPageViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    loadProduct();
}

bool EditOrganizationProductPageViewModel::isNew() const
{
    return !m_services.productId || *m_services.productId == "new";
}

QString EditOrganizationProductPageViewModel::title() const
{
    return isNew() ? editorTexts()->newTitle() : editorTexts()->editTitle();
}

QString EditOrganizationProductPageViewModel::missingText() const
{
    if (m_loading || m_product)
        return {};
    return m_noOrganization ? Texts::instance().organization()->products()->noOrganization() : editorTexts()->notFound();
}

void EditOrganizationProductPageViewModel::startNew()
{
    try {
        m_product = m_services.createProduct ? std::optional(m_services.createProduct()) : std::nullopt;
    } catch (const std::exception &error) {
        // Without a selected organisation no product can come into being: the page says so instead of waiting.
        debugPrint(std::string("Error creating product: ") + error.what());
        m_noOrganization = true;
    }
    setLoading(false);
    emit formChanged();
}

void EditOrganizationProductPageViewModel::loadProduct()
{
    if (isNew() || !m_services.fetchProduct) {
        startNew();
        return;
    }
    const std::string id = *m_services.productId;
    whenDone(this, failedOnThrow([&] { return m_services.fetchProduct(id); }),
             [this](const std::optional<OrganizationProduct> &stored) {
                 if (!stored) {
                     startNew();
                     return;
                 }
                 m_product = stored;
                 m_name = textOf(stored->name);
                 m_description = textOf(stored->description);
                 m_callToAction = textOf(stored->callToAction);
                 m_priceText = priceFieldText(stored->price);
                 m_currencyText = stored->currency ? QString::fromStdString(*stored->currency).toUpper() : QStringLiteral("USD");
                 setLoading(false);
                 emit formChanged();
             },
             [this](const std::exception &error) {
                 debugPrint(std::string("Error loading product: ") + error.what());
                 setLoading(false);
             });
}

void EditOrganizationProductPageViewModel::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    emit stateChanged();
}

QString EditOrganizationProductPageViewModel::nameError() const
{
    return (m_nameTouched || m_validated) && m_name.trimmed().isEmpty() ? editorTexts()->nameRequired() : QString();
}

QString EditOrganizationProductPageViewModel::priceErrorText() const
{
    return m_priceTouched || m_validated ? priceError(m_priceText) : QString();
}

QString EditOrganizationProductPageViewModel::currencyErrorText() const
{
    return m_currencyTouched || m_validated ? currencyError(m_currencyText) : QString();
}

bool EditOrganizationProductPageViewModel::isValid() const
{
    return !m_name.trimmed().isEmpty() && priceError(m_priceText).isEmpty() && currencyError(m_currencyText).isEmpty();
}

int EditOrganizationProductPageViewModel::ctaTypeIndex() const
{
    const std::string type = m_product ? m_product->ctaType.value_or("contact") : "contact";
    for (size_t i = 0; i < kCtaTypes.size(); ++i)
        if (type == kCtaTypes[i])
            return int(i);
    return kContact;
}

QStringList EditOrganizationProductPageViewModel::ctaTypeLabels() const
{
    return {editorTexts()->ctaCheckout(), editorTexts()->ctaContact(), editorTexts()->ctaAssessment()};
}

bool EditOrganizationProductPageViewModel::showsCheckoutNote() const
{
    return m_product && m_product->ctaType == std::optional<std::string>("checkout");
}

bool EditOrganizationProductPageViewModel::showsAssessmentPicker() const
{
    return m_product && m_product->ctaType == std::optional<std::string>("assessment");
}

bool EditOrganizationProductPageViewModel::assessmentFormChosen() const
{
    if (!m_product || !m_product->ctaAssessmentFormId || !m_services.assessmentForms)
        return false;
    const auto forms = m_services.assessmentForms();
    return std::any_of(forms.begin(), forms.end(),
                       [this](const AssessmentForm &form) { return form.first == *m_product->ctaAssessmentFormId; });
}

QString EditOrganizationProductPageViewModel::assessmentFormText() const
{
    if (m_product && m_product->ctaAssessmentFormId && m_services.assessmentForms)
        for (const auto &form : m_services.assessmentForms())
            if (form.first == *m_product->ctaAssessmentFormId)
                return form.second ? QString::fromStdString(*form.second) : editorTexts()->untitled();
    return editorTexts()->selectAssessmentForm();
}

QStringList EditOrganizationProductPageViewModel::features() const
{
    QStringList list;
    if (m_product && m_product->features)
        for (const auto &feature : *m_product->features)
            list << QString::fromStdString(feature);
    return list;
}

bool EditOrganizationProductPageViewModel::stripeConnected() const
{
    return m_product && m_product->stripePriceId && !m_product->stripePriceId->empty();
}

QString EditOrganizationProductPageViewModel::stripeText() const
{
    return stripeConnected() ? editorTexts()->stripeConnected() : editorTexts()->connectStripe();
}

void EditOrganizationProductPageViewModel::setName(const QString &text)
{
    m_name = text;
    m_nameTouched = true;
    if (m_product)
        m_product->name = text.toStdString();
    emit formChanged();
}

void EditOrganizationProductPageViewModel::setDescription(const QString &text)
{
    m_description = text;
    if (m_product)
        m_product->description = text.toStdString();
    emit formChanged();
}

void EditOrganizationProductPageViewModel::setCallToAction(const QString &text)
{
    m_callToAction = text;
    if (m_product)
        m_product->callToAction = text.toStdString();
    emit formChanged();
}

void EditOrganizationProductPageViewModel::setCtaType(int index)
{
    if (!m_product || index < 0 || index >= int(kCtaTypes.size()))
        return;
    m_product->ctaType = kCtaTypes[size_t(index)];
    if (index != kAssessment)
        m_product->ctaAssessmentFormId.reset();
    emit formChanged();
}

void EditOrganizationProductPageViewModel::setPriceText(const QString &text)
{
    m_priceText = text;
    m_priceTouched = true;
    if (m_product)
        m_product->price = priceCentsFromText(text);
    emit formChanged();
}

void EditOrganizationProductPageViewModel::setCurrencyText(const QString &text)
{
    m_currencyText = text;
    m_currencyTouched = true;
    if (m_product)
        m_product->currency = storedCurrency(text);
    emit formChanged();
}

void EditOrganizationProductPageViewModel::setFeatureInput(const QString &text)
{
    m_featureInput = text;
    emit formChanged();
}

void EditOrganizationProductPageViewModel::addFeature()
{
    if (!canAddFeature())
        return;
    const QString feature = m_featureInput.trimmed();
    std::vector<std::string> list = m_product->features.value_or(std::vector<std::string>{});
    list.push_back(feature.toStdString());
    m_product->features = std::move(list);
    m_featureInput.clear();
    emit formChanged();
}

void EditOrganizationProductPageViewModel::removeFeature(int position)
{
    if (!m_product || !m_product->features || position < 0 || position >= int(m_product->features->size()))
        return;
    std::vector<std::string> list = *m_product->features;
    list.erase(list.begin() + position);
    m_product->features = std::move(list);
    emit formChanged();
}

void EditOrganizationProductPageViewModel::setActive(bool active)
{
    if (!m_product)
        return;
    m_product->active = active;
    emit formChanged();
}

void EditOrganizationProductPageViewModel::pickAssessmentForm()
{
    if (!m_product || !m_services.chooseAssessmentForm)
        return;
    const auto forms = m_services.assessmentForms ? m_services.assessmentForms() : std::vector<AssessmentForm>{};
    whenDone(this, m_services.chooseAssessmentForm(forms, m_product->ctaAssessmentFormId),
             [this](const std::optional<std::string> &chosen) {
                 if (!chosen || !m_product)
                     return;
                 m_product->ctaAssessmentFormId = *chosen;
                 emit formChanged();
             },
             [](const std::exception &) {});
}

void EditOrganizationProductPageViewModel::save()
{
    if (!m_product || m_saving)
        return;
    m_validated = true;
    emit formChanged();
    if (!isValid()) {
        if (m_services.showSnackbar)
            m_services.showSnackbar(editorTexts()->fixErrors());
        return;
    }
    m_saving = true;
    emit stateChanged();
    const OrganizationProduct written = *m_product;
    whenDone(this, failedOnThrow([&] { return m_services.pushProduct(written); }),
             [this, written] {
                 if (m_services.logEvent)
                     m_services.logEvent("organization_product_saved",
                                         Json{{"product_id", written.productId.value_or("")},
                                              {"product_name", written.name.value_or("")},
                                              {"is_new", isNew() ? "true" : "false"}});
                 m_saving = false;
                 emit stateChanged();
                 if (m_services.showSuccess)
                     m_services.showSuccess(editorTexts()->saved());
                 if (m_services.closeWithChange)
                     m_services.closeWithChange();
             },
             [this](const std::exception &) {
                 m_saving = false;
                 emit stateChanged();
                 if (m_services.showError)
                     m_services.showError(editorTexts()->saveFailed());
             });
}

void EditOrganizationProductPageViewModel::deleteProduct()
{
    if (!m_product || !m_product->productId || !m_services.confirmDelete)
        return;
    whenDone(this, m_services.confirmDelete(), [this](const std::optional<bool> &confirmed) {
        if (confirmed != true || !m_product || !m_product->productId)
            return;
        const OrganizationProduct doomed = *m_product;
        whenDone(this, failedOnThrow([&] { return m_services.deleteProduct(*doomed.productId); }),
                 [this, doomed] {
                     if (m_services.logEvent)
                         m_services.logEvent("organization_product_deleted",
                                             Json{{"product_id", doomed.productId.value_or("")},
                                                  {"product_name", doomed.name.value_or("")}});
                     if (m_services.showSuccess)
                         m_services.showSuccess(editorTexts()->deleted());
                     if (m_services.closeWithChange)
                         m_services.closeWithChange();
                 },
                 [this](const std::exception &) {
                     if (m_services.showError)
                         m_services.showError(editorTexts()->deleteFailed());
                 });
    }, [](const std::exception &) {});
}

} // namespace movara::organization
