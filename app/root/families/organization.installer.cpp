// The organisation's pages on the root: its settings and team, its products, the coaching map, the services
// and the affiliate dashboard, over the selected organisation, the product catalogue and this root's dialogs
// and navigator.
#include "api/dataconnect/coaching-leads-db-dataconnect.h"
#include "api/dataconnect/users-db-dataconnect.h"
#include "api/analytics-logging.h"
#include "api/firestore/business.h"
#include "api/firestore/workout.h"
#include "api/functions.h"
#include "api/storage.h"
#include "root/app-page-catalog.h"
#include "root/services/app-services.h"
#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "blocs/assessment-form.state.h"
#include "blocs/auth.state.h"
#include "blocs/users.state.h"
#include "components/pages/coach-dashboard/coach-dashboard-pages.h"
#include "components/pages/coach-dashboard/coaching-navigation-page.view-model.h"
#include "components/pages/home-page/movara-start-page.view-model.h"
#include "api/geocoding.h"
#include "api/dataconnect/presets-db-dataconnect.h"
#include "blocs/launch-url.h"
#include "blocs/product-catalog.state.h"
#include "blocs/user-event.state.h"
#include "models/services/model-services.h"
#include "components/pages/organization/affiliate-dashboard-page.view-model.h"
#include "components/pages/organization/coaching-map-page.view-model.h"
#include "components/pages/organization/product-detail-page.view-model.h"
#include "components/pages/workout-page/workout-player-appbar.view-model.h"
#include "components/pages/organization/create-organization-page.view-model.h"
#include "components/pages/organization/coaching-services-page.view-model.h"
#include "components/pages/organization/edit-organization-product-page.view-model.h"
#include "components/pages/organization/organization-edit-page.view-model.h"
#include "components/pages/organization/organization-products-management-page.view-model.h"
#include "components/pages/organization/organization-pages.h"
#include "components/pages/organization-landing-page/landing-editor-frame.h"
#include "components/pages/organization-landing-page/organization-landing-edit-page.view-model.h"
#include "components/pages/organization-landing-page/organization-landing-pages.h"
#include "components/pages/organization-landing-page/sections/basic-info-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/cta-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/services-edit.view-model.h"
#include "components/shared/lists/kit-list-feedback.h"
#include "components/shared/profile/profile-settings-menu.view-model.h"
#include "i18n/translations.generated.h"
#include "sdk/document-database.h"
#include "sdk/file-picker.client.h"
#include "utils/app-themes.h"
#include "utils/debug-print.h"
#include "utils/deployment-settings.h"
#include "utils/when-done.h"
#include "root/root-context.h"
#include "root/services/address-search.services.h"
#include "root/services/chat-pages.service.h"
#include "root/services/content-libraries.service.h"
#include "root/services/content-search-dialogs.service.h"
#include "root/services/members.service.h"
#include "root/services/organization-start.service.h"
#include "root/services/profile-editor.service.h"
#include "root/services/root-services.h"
#include "auto_router/stack-router.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QTimer>

namespace movara {

namespace {

/// The selected organisation's settings: its team and the example-content import.
organization::OrganizationEditPageViewModel *makeOrganizationEditPage(RootContext &root)
{
    AppServices &app = root.app();
    using namespace organization;
    const auto selected = [] {
        const OrganizationState *organization = OrganizationState::Instance::find();
        return organization ? organization->organization() : std::nullopt;
    };
    OrganizationTeamViewModel::Services team{
        .listenCoaches =
            [](std::function<void(const std::vector<User> &)> onCoaches) {
                UsersState &users = UsersState::instance();
                std::shared_ptr<ListenerRegistration> listener = users.listenCoaches();
                auto connection = std::make_shared<QMetaObject::Connection>(
                    QObject::connect(&users, &UsersState::coachesChanged, &users,
                                     [&users, onCoaches] { onCoaches(users.coaches()); }));
                return std::function<void()>([listener, connection] {
                    QObject::disconnect(*connection);
                    listener->cancel();
                });
            },
        .coaches = [] { return UsersState::instance().coaches(); },
        .creatorUid = [selected] { return selected() ? selected()->creatorUid : std::nullopt; },
        .selectedOrganizationId =
            [] {
                const OrganizationState *organization = OrganizationState::Instance::find();
                return organization ? organization->organizationId() : std::nullopt;
            },
        .signedInEmail = [&app] { return app.auth().user() ? app.auth().user()->email : std::nullopt; },
        .signedInUid = [&app] { return app.auth().uid(); },
    };
    UpdateExampleDataButtonViewModel::Services exampleData{
        .chooseDataTypes = [&root] { return showExampleDataSelectionDialog(root.dialogs()); },
        .confirmOverwrite =
            [&root](const QString &title, const QString &message) {
                auto *texts = Texts::instance().organization()->settings();
                return root.commonDialogs().showConfirmDialog(
                    message, title,
                    {DialogButton{texts->cancel(), DialogButtonStyle::Plain, false},
                     DialogButton{texts->overwrite(), DialogButtonStyle::FilledDestructive, true}});
            },
        .organizationId = [selected] { return selected() ? selected()->id : std::nullopt; },
        .selectedOrganizationId = team.selectedOrganizationId,
        .signedInUid = team.signedInUid,
        .createContent = &functions::createOrganizationExampleContent,
        .logEvent = [](const std::string &event, const Json &properties) {
            leaveRunning(continuationAnchor(), analytics::logEvent(event, properties), "Logging " + event);
        },
        .showSuccess = [&root](const QString &message) { root.snackbars().showSuccess(message); },
        .showError = [&root] { (void)root.commonDialogs().showErrorDialog(); },
    };
    auto *model = new OrganizationEditPageViewModel(std::move(team), std::move(exampleData));
    if (OrganizationState *organization = OrganizationState::Instance::find())
        QObject::connect(organization, &OrganizationState::organizationChanged, model, &OrganizationEditPageViewModel::refresh);
    return model;
}

/// The settings, products, product editor and services pages over the root; the product editor's saves and
/// deletions reach the products list through the changes.
organization::OrganizationPagesServices organizationPagesServices(RootContext &root, organization::ProductChanges &changes)
{
    using namespace organization;
    const auto logEvent = [](const std::string &event, const Json &properties) {
        leaveRunning(continuationAnchor(), analytics::logEvent(event, properties), "Logging " + event);
    };
    OrganizationPagesServices services;
    services.makeEditPage = [&root] { return makeOrganizationEditPage(root); };
    services.makeProductsPage = [&root, &changes] {
        return new OrganizationProductsManagementPageViewModel(OrganizationProductsManagementPageViewModel::Services{
            .organizationId =
                [] {
                    const OrganizationState *organization = OrganizationState::Instance::find();
                    return organization && organization->organization() ? organization->organization()->id : std::nullopt;
                },
            .fetchProducts = &firestore::fetchOrganizationProducts,
            .openEditor = [&root](const std::string &productId) { root.navigator()->push(EditOrganizationProductRoute(productId)); },
            .showError = [&root](const QString &message, const QString &error) {
                (void)root.commonDialogs().showErrorDialog(error, message);
            },
            .changes = &changes,
        });
    };
    services.makeProductEditor = [&root, &changes, logEvent](const std::optional<std::string> &productId) {
        auto *texts = Texts::instance().organization()->productEditor();
        return new EditOrganizationProductPageViewModel(EditOrganizationProductPageViewModel::Services{
            .productId = productId,
            .fetchProduct = &firestore::fetchOrganizationProduct,
            .createProduct = [] { return OrganizationProduct::create(); },
            .pushProduct = &firestore::pushOrganizationProduct,
            .deleteProduct = &firestore::deleteOrganizationProduct,
            .confirmDelete =
                [&root, texts] {
                    return root.commonDialogs().showConfirmDialog(
                        texts->deleteText(), texts->deleteTitle(),
                        {DialogButton{texts->cancel(), DialogButtonStyle::Plain, false},
                         DialogButton{texts->delete_(), DialogButtonStyle::FilledDestructive, true}});
                },
            .assessmentForms =
                [] {
                    std::vector<EditOrganizationProductPageViewModel::AssessmentForm> forms;
                    for (const auto &form : AssessmentFormState::instance().assessmentForms())
                        forms.emplace_back(form.id.value_or(""), form.title);
                    return forms;
                },
            .chooseAssessmentForm =
                [&root](const std::vector<EditOrganizationProductPageViewModel::AssessmentForm> &forms,
                        const std::optional<std::string> &current) { return showAssessmentFormPicker(root.dialogs(), forms, current); },
            .logEvent = logEvent,
            .showSnackbar = [&root](const QString &message) { root.snackbars().showMessage(message); },
            .showSuccess = [&root](const QString &message) { root.snackbars().showSuccess(message); },
            .showError = [&root](const QString &message) { (void)root.commonDialogs().showErrorDialog({}, message); },
            .closeWithChange =
                [&root, &changes] {
                    root.navigator()->pop();
                    emit changes.changed();
                },
        });
    };
    services.makeMapPage = [&root] {
        auto *model = new CoachingMapPageViewModel(CoachingMapPageViewModel::Services{
            .organization =
                [] {
                    const OrganizationState *organization = OrganizationState::Instance::find();
                    return organization ? organization->organization() : std::nullopt;
                },
            .saveOrganization =
                [](const Organization &organization) { return OrganizationState::instance().saveOrganization(organization); },
            .search = addressSearchServices({.userAgent = geocoding::kCoachingMapUserAgent, .addressDetails = true}),
            .showSuccess = [&root](const QString &message) { root.snackbars().showSuccess(message); },
            .showError = [&root](const QString &title) { (void)root.commonDialogs().showErrorDialog({}, {}, {}, title); },
        });
        if (OrganizationState *organization = OrganizationState::Instance::find())
            QObject::connect(organization, &OrganizationState::organizationChanged, model, &CoachingMapPageViewModel::refresh);
        return model;
    };
    services.makeProductDetailPage = [&root](const std::string &productId) {
        return new ProductDetailPageViewModel(productId, ProductDetailPageViewModel::Services{
            .getProduct = [](const std::string &id) { return ProductCatalogState::instance().getProduct(id); },
            .catalogue = [] { return ProductCatalogState::instance().config(); },
            .fetchPresets =
                [](int64_t limit, int64_t offset, const PresetFilters &filters, bool ascending, const std::string &sortKey) {
                    return dataconnect::fetchPresetsPaginatedDataConnect(limit, offset, filters, ascending, sortKey);
                },
            // The partner's shop, for a product without a page of its own there.
            .partnerShopUrl = "https://shop.tormund.example",
            .openUrl = [](const std::string &address) { (void)launchURL(address); },
            .openProduct = [&root](const std::string &id) { root.navigator()->push(ProductDetailRoute(id)); },
            .goBack = [&root] { workoutGoBackOrHome(*root.navigator(), *root.navigator()); },
            .logWarning = [](const std::string &message) { log().warning(message); },
        });
    };
    services.makeAffiliateDashboard = [&root](const std::string &partnerId) {
        return new AffiliateDashboardPageViewModel(partnerId, AffiliateDashboardServices{
            .getAffiliatePartner = &firestore::getAffiliatePartner,
            .fetchAffiliateCodeData = &firestore::fetchAffiliateCodeData,
            .fetchAffiliateInvoices = &firestore::fetchAffiliateInvoices,
            // The event state lives only while somebody is signed in.
            .fetchUserEvents =
                [](const std::string &code) {
                    UsersEventState *events = UsersEventState::Instance::find();
                    return events ? events->fetchUserEvents(code) : QtFuture::makeReadyFuture();
                },
            .signedIn = [] { return AuthState::instance().uid().has_value(); },
            .openLogin = [&root] { root.navigator()->push(LandingRoute(true)); },
            .goBack = [&root] { workoutGoBackOrHome(*root.navigator(), *root.navigator()); },
            .defaultAvatarUrl = services::defaultAvatarUrl(),
            .logDebug = [](const std::string &message) { log().fine(message); },
        });
    };
    services.makeServicesPage = [&root] {
        return new CoachingServicesPageViewModel(CoachingServicesPageViewModel::Services{
            .showSnackbar = [&root](const QString &message) { root.snackbars().showMessage(message); },
            .confirmDelete =
                [&root](const QString &title, const QString &message) {
                    auto *texts = Texts::instance().organization()->services();
                    return root.commonDialogs().showConfirmDialog(
                        message, title,
                        {DialogButton{texts->cancel(), DialogButtonStyle::Plain, false},
                         DialogButton{texts->delete_(), DialogButtonStyle::Destructive, true}});
                },
            // The organisation is the one selected when the page opens; a coach without one keeps nothing.
            .load =
                [organization = services::currentOrganizationId()] {
                    return organization ? firestore::fetchCoachingServices(*organization)
                                        : QtFuture::makeReadyFuture(std::optional<std::vector<CoachingService>>());
                },
            .save =
                [organization = services::currentOrganizationId()](const std::vector<CoachingService> &list) {
                    return organization ? firestore::saveCoachingServices(*organization, list)
                                        : QtFuture::makeExceptionalFuture(std::make_exception_ptr(
                                              std::runtime_error("No organization is selected")));
                },
        });
    };
    return services;
}

} // namespace

void installOrganizationPages(PageCatalog &catalog, RootContext &root)
{
    auto &changes = root.keep(std::make_unique<organization::ProductChanges>());
    organization::addOrganizationPages(catalog, [&root, &changes] { return organizationPagesServices(root, changes); });
}

} // namespace movara
