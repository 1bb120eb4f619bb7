#pragma once

#include "models/json.h"
#include "models/organization-product.model.h"

#include <QFuture>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace movara::organization {

/// The assessment form picker's options: one per template in the holder's order, the chosen one marked.
class AssessmentFormPickerViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the product editor.")
    /// Each option: {"title", "selected"}.
    Q_PROPERTY(QVariantList options READ options CONSTANT)
public:
    using AssessmentForm = std::pair<std::string, std::optional<std::string>>;
    AssessmentFormPickerViewModel(std::vector<AssessmentForm> forms, std::optional<std::string> current,
                                  QObject *parent = nullptr);

    QVariantList options() const;
    Q_INVOKABLE void choose(int index);

signals:
    void chosen(const QString &formId);

private:
    std::vector<AssessmentForm> m_forms;
    std::optional<std::string> m_current;
};

/// The product editor: creates, changes and deletes one product of the selected organisation. Each field
/// writes into the product at once; a field never touched leaves its key as loaded, so a new product is
/// written without the keys it was never given.
class EditOrganizationProductPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the product route.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY stateChanged)
    Q_PROPERTY(bool hasProduct READ hasProduct NOTIFY stateChanged)
    /// What the body says in place of the form: "Product not found", "No organization found" or nothing.
    Q_PROPERTY(QString missingText READ missingText NOTIFY stateChanged)
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY stateChanged)
    Q_PROPERTY(QString name READ name NOTIFY formChanged)
    Q_PROPERTY(QString description READ description NOTIFY formChanged)
    Q_PROPERTY(QString callToAction READ callToAction NOTIFY formChanged)
    Q_PROPERTY(QString priceText READ priceText NOTIFY formChanged)
    Q_PROPERTY(QString currencyText READ currencyText NOTIFY formChanged)
    Q_PROPERTY(QString featureInput READ featureInput NOTIFY formChanged)
    /// Something is typed that "add" would make a feature of.
    Q_PROPERTY(bool canAddFeature READ canAddFeature NOTIFY formChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY formChanged)
    Q_PROPERTY(QString priceError READ priceErrorText NOTIFY formChanged)
    Q_PROPERTY(QString currencyError READ currencyErrorText NOTIFY formChanged)
    Q_PROPERTY(int ctaTypeIndex READ ctaTypeIndex NOTIFY formChanged)
    Q_PROPERTY(QStringList ctaTypeLabels READ ctaTypeLabels CONSTANT)
    Q_PROPERTY(bool showsCheckoutNote READ showsCheckoutNote NOTIFY formChanged)
    Q_PROPERTY(bool showsAssessmentPicker READ showsAssessmentPicker NOTIFY formChanged)
    Q_PROPERTY(QString assessmentFormText READ assessmentFormText NOTIFY formChanged)
    Q_PROPERTY(bool assessmentFormChosen READ assessmentFormChosen NOTIFY formChanged)
    Q_PROPERTY(QStringList features READ features NOTIFY formChanged)
    Q_PROPERTY(bool stripeConnected READ stripeConnected NOTIFY formChanged)
    Q_PROPERTY(QString stripeText READ stripeText NOTIFY formChanged)
    Q_PROPERTY(bool active READ active NOTIFY formChanged)
public:
    /// An assessment form template as the picker offers it: id and title.
    using AssessmentForm = std::pair<std::string, std::optional<std::string>>;

    struct Services {
        /// The route's id: none or "new" for a new product.
        std::optional<std::string> productId;
        /// The stored product, none for a missing document.
        std::function<QFuture<std::optional<OrganizationProduct>>(const std::string &productId)> fetchProduct;
        /// A fresh product of the selected organisation; throws when none is selected.
        std::function<OrganizationProduct()> createProduct;
        std::function<QFuture<void>(const OrganizationProduct &)> pushProduct;
        std::function<QFuture<void>(const std::string &productId)> deleteProduct;
        std::function<QFuture<std::optional<bool>>()> confirmDelete;
        /// The templates the assessment forms holder has now, in its order.
        std::function<std::vector<AssessmentForm>()> assessmentForms;
        /// Shows the picker; the chosen template's id, none when dismissed.
        std::function<QFuture<std::optional<std::string>>(const std::vector<AssessmentForm> &forms,
                                                          const std::optional<std::string> &current)>
            chooseAssessmentForm;
        std::function<void(const std::string &event, const Json &properties)> logEvent;
        std::function<void(const QString &message)> showSnackbar;
        std::function<void(const QString &message)> showSuccess;
        std::function<void(const QString &message)> showError;
        /// Closes the page after a save or deletion, so the products list loads again.
        std::function<void()> closeWithChange;
    };

    explicit EditOrganizationProductPageViewModel(Services services, QObject *parent = nullptr);

    QString title() const;
    bool isNew() const;
    bool loading() const { return m_loading; }
    bool saving() const { return m_saving; }
    bool hasProduct() const { return m_product.has_value(); }
    QString missingText() const;
    bool canDelete() const { return !isNew() && m_product.has_value(); }
    QString name() const { return m_name; }
    QString description() const { return m_description; }
    QString callToAction() const { return m_callToAction; }
    QString priceText() const { return m_priceText; }
    QString currencyText() const { return m_currencyText; }
    QString featureInput() const { return m_featureInput; }
    bool canAddFeature() const { return m_product.has_value() && !m_featureInput.trimmed().isEmpty(); }
    QString nameError() const;
    QString priceErrorText() const;
    QString currencyErrorText() const;
    int ctaTypeIndex() const;
    QStringList ctaTypeLabels() const;
    bool showsCheckoutNote() const;
    bool showsAssessmentPicker() const;
    QString assessmentFormText() const;
    bool assessmentFormChosen() const;
    QStringList features() const;
    bool stripeConnected() const;
    QString stripeText() const;
    bool active() const { return m_product && m_product->active.value_or(false); }
    const std::optional<OrganizationProduct> &product() const { return m_product; }

    Q_INVOKABLE void setName(const QString &text);
    Q_INVOKABLE void setDescription(const QString &text);
    Q_INVOKABLE void setCallToAction(const QString &text);
    /// 0 checkout, 1 contact form, 2 assessment form; leaving "assessment" forgets the chosen form.
    Q_INVOKABLE void setCtaType(int index);
    Q_INVOKABLE void setPriceText(const QString &text);
    Q_INVOKABLE void setCurrencyText(const QString &text);
    Q_INVOKABLE void setFeatureInput(const QString &text);
    Q_INVOKABLE void addFeature();
    Q_INVOKABLE void removeFeature(int position);
    Q_INVOKABLE void setActive(bool active);
    Q_INVOKABLE void pickAssessmentForm();
    Q_INVOKABLE void save();
    Q_INVOKABLE void deleteProduct();

signals:
    void stateChanged();
    void formChanged();

private:
    void loadProduct();
    void startNew();
    void setLoading(bool loading);
    bool isValid() const;

    Services m_services;
    std::optional<OrganizationProduct> m_product;
    bool m_loading = true;
    bool m_saving = false;
    bool m_noOrganization = false;
    QString m_name;
    QString m_description;
    QString m_callToAction;
    QString m_priceText;
    QString m_currencyText = QStringLiteral("USD");
    QString m_featureInput;
    /// Validators show once their field was edited, and all of them after a save attempt.
    bool m_nameTouched = false;
    bool m_priceTouched = false;
    bool m_currencyTouched = false;
    bool m_validated = false;
};

} // namespace movara::organization
