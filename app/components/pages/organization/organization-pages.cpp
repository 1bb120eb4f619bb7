#include "components/pages/organization/organization-pages.h"

#include "auto_router/coach-routes.h"
#include "auto_router/page-catalog.h"
#include "components/pages/organization/affiliate-dashboard-page.view-model.h"
#include "components/pages/organization/coaching-map-page.view-model.h"
#include "components/pages/organization/coaching-services-page.view-model.h"
#include "components/pages/organization/edit-organization-product-page.view-model.h"
#include "components/pages/organization/organization-edit-page.view-model.h"
#include "components/pages/organization/organization-products-management-page.view-model.h"
#include "components/pages/organization/product-detail-page.view-model.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

#include <QPointer>
#include <QPromise>
#include <QUrl>

namespace movara::organization {

namespace {

QUrl organizationPage(const char *file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/Organization/") + QLatin1String(file));
}

/// Once the dialog is closed, by its buttons or a dismissal: the answer its buttons chose (none by default),
/// and the dialog's model goes.
template <typename T> QFuture<T> answerWhenClosed(QObject *model, QFuture<DialogOutcome> closed, std::shared_ptr<T> chosen)
{
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    const auto settle = [model, promise, chosen] {
        promise->addResult(*chosen);
        promise->finish();
        model->deleteLater();
    };
    whenDone(model, closed, [settle](const DialogOutcome &) { settle(); }, [settle](const std::exception &) { settle(); });
    return promise->future();
}

PageSpec pageOf(const char *file, QObject *model)
{
    return PageSpec{organizationPage(file), {{QStringLiteral("model"), QVariant::fromValue(model)}}};
}

} // namespace

void addOrganizationPages(PageCatalog &catalog, std::function<OrganizationPagesServices()> services)
{
    catalog.add({OrganizationEditRoute::kName, [services](const RouteData &) {
                     return pageOf("OrganizationEditPage.qml", services().makeEditPage());
                 }});
    catalog.add({OrganizationProductsManagementRoute::kName, [services](const RouteData &) {
                     return pageOf("OrganizationProductsManagementPage.qml", services().makeProductsPage());
                 }});
    catalog.add({EditOrganizationProductRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<EditOrganizationProductRouteArgs>(&EditOrganizationProductRouteArgs::fromPath);
                     return pageOf("EditOrganizationProductPage.qml", services().makeProductEditor(args->productId));
                 }});
    catalog.add({CoachingServicesRoute::kName, [services](const RouteData &) {
                     return pageOf("CoachingServicesPage.qml", services().makeServicesPage());
                 }});
    catalog.add({CoachingMapRoute::kName, [services](const RouteData &) {
                     return pageOf("CoachingMapPage.qml", services().makeMapPage());
                 }});
    catalog.add({ProductDetailRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<ProductDetailRouteArgs>(&ProductDetailRouteArgs::fromPath);
                     return pageOf("ProductDetailPage.qml", services().makeProductDetailPage(args->productId));
                 }});
    catalog.add({AffiliateDashboardRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<AffiliateDashboardRouteArgs>(&AffiliateDashboardRouteArgs::fromPath);
                     return pageOf("AffiliateDashboardPage.qml", services().makeAffiliateDashboard(args->affiliatePartnerId));
                 }});
}

QFuture<std::optional<std::string>> showAssessmentFormPicker(
    DialogStack &stack, const std::vector<std::pair<std::string, std::optional<std::string>>> &forms,
    const std::optional<std::string> &current)
{
    using Chosen = std::optional<std::string>;
    auto *model = new AssessmentFormPickerViewModel(forms, current);
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Custom;
    request.title = Texts::instance().organization()->productEditor()->assessmentDialogTitle();
    request.body = organizationPage("parts/AssessmentFormPickerDialog.qml");
    request.bodyModel = model;
    const auto shown = stack.show(std::move(request));
    auto chosen = std::make_shared<Chosen>();
    QPointer<DialogStack> guard(&stack);
    QObject::connect(model, &AssessmentFormPickerViewModel::chosen, &stack, [guard, id = shown.id, chosen](const QString &form) {
        *chosen = form.toStdString();
        if (guard && guard->isOpen(id))
            guard->close(id, {});
    });
    return answerWhenClosed(model, shown.outcome, chosen);
}

QFuture<std::optional<std::vector<std::string>>> showExampleDataSelectionDialog(DialogStack &stack)
{
    using Keys = std::optional<std::vector<std::string>>;
    auto *model = new ExampleDataSelectionViewModel();
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Custom;
    request.title = Texts::instance().organization()->settings()->selectTitle();
    request.body = organizationPage("parts/ExampleDataSelectionDialog.qml");
    request.bodyModel = model;
    const auto shown = stack.show(std::move(request));
    auto chosen = std::make_shared<Keys>();
    QPointer<DialogStack> guard(&stack);
    QObject::connect(model, &ExampleDataSelectionViewModel::finished, &stack,
                     [guard, id = shown.id, chosen](const Keys &keys) {
                         *chosen = keys;
                         if (guard && guard->isOpen(id))
                             guard->close(id, {});
                     });
    return answerWhenClosed(model, shown.outcome, chosen);
}

} // namespace movara::organization
