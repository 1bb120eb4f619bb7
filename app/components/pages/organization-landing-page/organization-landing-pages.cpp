#include "components/pages/organization-landing-page/organization-landing-pages.h"

#include "auto_router/coach-routes.h"
#include "auto_router/page-catalog.h"
#include "components/pages/organization-landing-page/organization-landing-edit-page.view-model.h"
#include "components/pages/organization-landing-page/parts/add-section-sheet.view-model.h"
#include "components/pages/organization-landing-page/sections/banner-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/basic-info-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/certifications-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/contact-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/content-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/cta-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/emoji-picker-sheet.view-model.h"
#include "components/pages/organization-landing-page/sections/expertise-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/faqs-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/gallery-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/header-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/location-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/services-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/testimonials-edit.view-model.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

#include <QPointer>
#include <QPromise>
#include <QUrl>

namespace movara::landing {

namespace {

QUrl landingPage(const char *file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/OrganizationLandingPage/") + QLatin1String(file));
}

PageSpec pageOf(const char *file, QObject *model)
{
    return PageSpec{landingPage(file), {{QStringLiteral("model"), QVariant::fromValue(model)}}};
}

/// Shows a sheet whose model emits the chosen text; settles with it, or none when the sheet is dismissed.
template <typename Model, typename Signal>
QFuture<std::optional<std::string>> showChoiceSheet(DialogStack &stack, Model *model, Signal chosenSignal,
                                                    const char *body, const QString &title)
{
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Custom;
    request.title = title;
    request.body = landingPage(body);
    request.bodyModel = model;
    const auto shown = stack.show(std::move(request));
    auto chosen = std::make_shared<std::optional<std::string>>();
    QPointer<DialogStack> guard(&stack);
    QObject::connect(model, chosenSignal, &stack, [guard, id = shown.id, chosen](const QString &value) {
        if (!value.isEmpty())
            *chosen = value.toStdString();
        if (guard && guard->isOpen(id))
            guard->close(id, {});
    });
    auto promise = std::make_shared<QPromise<std::optional<std::string>>>();
    promise->start();
    const auto settle = [model, promise, chosen] {
        promise->addResult(*chosen);
        promise->finish();
        model->deleteLater();
    };
    whenDone(model, shown.outcome, [settle](const DialogOutcome &) { settle(); },
             [settle](const std::exception &) { settle(); });
    return promise->future();
}

} // namespace

void addLandingPages(PageCatalog &catalog, std::function<LandingPagesServices()> services)
{
    catalog.add({OrganizationLandingEditRoute::kName, [services](const RouteData &) {
                     return pageOf("OrganizationLandingEditPage.qml", services().makeListPage());
                 }});
    catalog.add({LandingBannerEditRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<LandingBannerEditRouteArgs>(&LandingBannerEditRouteArgs::fromPath);
                     return pageOf("sections/LandingBannerEditPage.qml",
                                   new LandingBannerEditPageViewModel(services().editor(LandingBannerEditRoute::kName),
                                                                      args->bannerId));
                 }});
    catalog.add({LandingContentEditRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<LandingContentEditRouteArgs>(&LandingContentEditRouteArgs::fromPath);
                     return pageOf("sections/LandingContentEditPage.qml",
                                   new LandingContentEditPageViewModel(services().editor(LandingContentEditRoute::kName),
                                                                       args->contentId));
                 }});
    catalog.add({LandingGalleryEditRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<LandingGalleryEditRouteArgs>(&LandingGalleryEditRouteArgs::fromPath);
                     return pageOf("sections/LandingGalleryEditPage.qml",
                                   new LandingGalleryEditPageViewModel(services().editor(LandingGalleryEditRoute::kName),
                                                                       args->galleryId));
                 }});
    catalog.add({LandingCertificationsEditRoute::kName, [services](const RouteData &) {
                     return pageOf("sections/LandingCertificationsEditPage.qml",
                                   new LandingCertificationsEditPageViewModel(
                                       services().editor(LandingCertificationsEditRoute::kName)));
                 }});
    catalog.add({LandingTestimonialsEditRoute::kName, [services](const RouteData &) {
                     return pageOf("sections/LandingTestimonialsEditPage.qml",
                                   new LandingTestimonialsEditPageViewModel(
                                       services().editor(LandingTestimonialsEditRoute::kName)));
                 }});
    catalog.add({LandingExpertiseEditRoute::kName, [services](const RouteData &) {
                     const LandingPagesServices s = services();
                     return pageOf("sections/LandingExpertiseEditPage.qml",
                                   new LandingExpertiseEditPageViewModel(s.editor(LandingExpertiseEditRoute::kName),
                                                                         s.chooseEmoji));
                 }});
    catalog.add({LandingFaqsEditRoute::kName, [services](const RouteData &) {
                     return pageOf("sections/LandingFaqsEditPage.qml",
                                   new LandingFaqsEditPageViewModel(services().editor(LandingFaqsEditRoute::kName)));
                 }});
    catalog.add({LandingContactEditRoute::kName, [services](const RouteData &) {
                     return pageOf("sections/LandingContactEditPage.qml",
                                   new LandingContactEditPageViewModel(services().editor(LandingContactEditRoute::kName)));
                 }});
    catalog.add({LandingBasicInfoEditRoute::kName, [services](const RouteData &) {
                     const LandingPagesServices s = services();
                     return pageOf("sections/LandingBasicInfoEditPage.qml",
                                   new LandingBasicInfoEditPageViewModel(s.editor(LandingBasicInfoEditRoute::kName),
                                                                         s.organization()));
                 }});
    catalog.add({LandingCtaEditRoute::kName, [services](const RouteData &) {
                     const LandingPagesServices s = services();
                     return pageOf("sections/LandingCtaEditPage.qml",
                                   new LandingCtaEditPageViewModel(s.editor(LandingCtaEditRoute::kName), s.forms()));
                 }});
    catalog.add({LandingHeaderEditRoute::kName, [services](const RouteData &) {
                     const LandingPagesServices s = services();
                     return pageOf("sections/LandingHeaderEditPage.qml",
                                   new LandingHeaderEditPageViewModel(s.editor(LandingHeaderEditRoute::kName),
                                                                      s.organization(), s.forms(), s.addressSearch()));
                 }});
    catalog.add({LandingServicesEditRoute::kName, [services](const RouteData &) {
                     const LandingPagesServices s = services();
                     return pageOf("sections/LandingServicesEditPage.qml",
                                   new LandingServicesEditPageViewModel(s.editor(LandingServicesEditRoute::kName),
                                                                        s.products()));
                 }});
    catalog.add({LandingLocationEditRoute::kName, [services](const RouteData &) {
                     const LandingPagesServices s = services();
                     return pageOf("sections/LandingLocationEditPage.qml",
                                   new LandingLocationEditPageViewModel(s.editor(LandingLocationEditRoute::kName),
                                                                        s.organization(), s.addressSearch()));
                 }});
}

QFuture<std::optional<std::string>> showAddSectionSheet(DialogStack &stack, const std::vector<SectionOption> &options)
{
    QVariantList rows;
    for (const SectionOption &option : options)
        rows.append(QVariantMap{{QStringLiteral("key"), QString::fromStdString(option.key)},
                                {QStringLiteral("label"), option.label},
                                {QStringLiteral("icon"), option.icon}});
    return showChoiceSheet(stack, new AddSectionSheetViewModel(rows), &AddSectionSheetViewModel::chosen,
                           "parts/AddSectionSheet.qml", Texts::instance().organization()->landingEditor()->list()->addSection());
}

QFuture<std::optional<std::string>> showAssessmentFormPicker(DialogStack &stack, const QVariantList &options)
{
    return showChoiceSheet(stack, new AddSectionSheetViewModel(options), &AddSectionSheetViewModel::chosen,
                           "parts/AssessmentFormPicker.qml",
                           Texts::instance().organization()->landingEditor()->cta()->pickerTitle());
}

QFuture<std::optional<std::vector<std::string>>> showProductSelectionDialog(
    DialogStack &stack, std::vector<std::string> ids, int maximum,
    std::function<QFuture<std::vector<OrganizationProduct>>()> fetchProducts)
{
    auto *model = new ProductSelectionDialogViewModel(std::move(ids), maximum, std::move(fetchProducts));
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Custom;
    request.title = Texts::instance().organization()->landingEditor()->services()->dialogTitle();
    request.body = landingPage("sections/ProductSelectionDialog.qml");
    request.bodyModel = model;
    const auto shown = stack.show(std::move(request));
    auto confirmed = std::make_shared<std::optional<std::vector<std::string>>>();
    QPointer<DialogStack> guard(&stack);
    QObject::connect(model, &ProductSelectionDialogViewModel::finished, &stack,
                     [guard, id = shown.id, confirmed, model](bool yes) {
                         if (yes)
                             *confirmed = model->chosenIds();
                         if (guard && guard->isOpen(id))
                             guard->close(id, {});
                     });
    auto promise = std::make_shared<QPromise<std::optional<std::vector<std::string>>>>();
    promise->start();
    const auto settle = [model, promise, confirmed] {
        promise->addResult(*confirmed);
        promise->finish();
        model->deleteLater();
    };
    whenDone(model, shown.outcome, [settle](const DialogOutcome &) { settle(); },
             [settle](const std::exception &) { settle(); });
    return promise->future();
}

QFuture<std::optional<std::string>> showEmojiPickerSheet(DialogStack &stack)
{
    // The sheet draws its own heading beside its close button.
    return showChoiceSheet(stack, new EmojiPickerSheetViewModel(), &EmojiPickerSheetViewModel::chosen,
                           "sections/EmojiPickerSheet.qml", QString());
}

} // namespace movara::landing
