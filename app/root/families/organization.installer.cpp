// The coach's workspace on the root: its frame, its members page and its messages page, over the App's
// holders, the relational database's member and lead lists and this root's dialogs and navigator.
#include "root/my-app.state.h"

#include "components/pages/knowledge/knowledge-pages.h"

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
#include "root/services/chat-pages.service.h"
#include "root/services/content-libraries.service.h"
#include "root/services/content-search-dialogs.service.h"
#include "root/services/members.service.h"
#include "root/services/organization-start.service.h"
#include "root/services/profile-editor.service.h"
#include "root/services/root-services.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QTimer>

namespace movara {

namespace {

/// The address search over the geocoder the storage service names, paced by the event loop's timers.
AddressSearchServices addressSearchServices(geocoding::SearchParameters parameters)
{
    return AddressSearchServices{
        .geocode = [parameters](const QString &query) { return geocoding::search(query, parameters); },
        .singleShot =
            [](std::chrono::milliseconds delay, std::function<void()> callback) {
                QTimer::singleShot(delay, continuationAnchor(), std::move(callback));
            },
        .logDebug = [](const std::string &message) { debugPrint(message); },
    };
}

} // namespace

coaching::CoachingNavigationPageViewModel *MyAppState::makeCoachingNavigationPage()
{
    AppServices &app = *m_services.app;
    auto *model = new coaching::CoachingNavigationPageViewModel(coaching::CoachingNavigationPageViewModel::Services{
        .user = [&app] { return app.auth().user(); },
        .organizationId =
            [] {
                const OrganizationState *organization = OrganizationState::Instance::find();
                return organization ? organization->organizationId() : std::nullopt;
            },
        .organization =
            [] {
                const OrganizationState *organization = OrganizationState::Instance::find();
                return organization ? organization->organization() : std::nullopt;
            },
        .openUserView = [this] { m_router->navigator()->replaceAll({HomeRoute()}); },
        .openQuickActions = [this] { m_context->services().contentSearch().showGlobalSearch(); },
        .startPage = m_context->services().organizationStart().makeStartPage(),
        .profileMenu = m_context->services().profileEditor().makeSettingsMenu(false).release(),
    });
    connect(&app.auth(), &AuthState::userChanged, model, &coaching::CoachingNavigationPageViewModel::refresh);
    if (OrganizationState *organization = OrganizationState::Instance::find()) {
        connect(organization, &OrganizationState::organizationIdChanged, model,
                &coaching::CoachingNavigationPageViewModel::refresh);
        connect(organization, &OrganizationState::organizationChanged, model,
                &coaching::CoachingNavigationPageViewModel::refresh);
    }
    return model;
}

organization::OrganizationEditPageViewModel *MyAppState::makeOrganizationEditPage()
{
    AppServices &app = *m_services.app;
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
        .chooseDataTypes = [this] { return showExampleDataSelectionDialog(m_dialogs); },
        .confirmOverwrite =
            [this](const QString &title, const QString &message) {
                auto *texts = Texts::instance().organization()->settings();
                return m_commonDialogs->showConfirmDialog(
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
        .showSuccess = [this](const QString &message) { m_snackbars.showSuccess(message); },
        .showError = [this] { (void)m_commonDialogs->showErrorDialog(); },
    };
    auto *model = new OrganizationEditPageViewModel(std::move(team), std::move(exampleData));
    if (OrganizationState *organization = OrganizationState::Instance::find())
        connect(organization, &OrganizationState::organizationChanged, model, &OrganizationEditPageViewModel::refresh);
    return model;
}

organization::OrganizationPagesServices MyAppState::organizationPagesServices()
{
    using namespace organization;
    if (!m_productChanges)
        m_productChanges = std::make_unique<ProductChanges>();
    const auto logEvent = [](const std::string &event, const Json &properties) {
        leaveRunning(continuationAnchor(), analytics::logEvent(event, properties), "Logging " + event);
    };
    OrganizationPagesServices services;
    services.makeEditPage = [this] { return makeOrganizationEditPage(); };
    services.makeProductsPage = [this] {
        return new OrganizationProductsManagementPageViewModel(OrganizationProductsManagementPageViewModel::Services{
            .organizationId =
                [] {
                    const OrganizationState *organization = OrganizationState::Instance::find();
                    return organization && organization->organization() ? organization->organization()->id : std::nullopt;
                },
            .fetchProducts = &firestore::fetchOrganizationProducts,
            .openEditor = [this](const std::string &productId) { m_router->navigator()->push(EditOrganizationProductRoute(productId)); },
            .showError = [this](const QString &message, const QString &error) {
                (void)m_commonDialogs->showErrorDialog(error, message);
            },
            .changes = m_productChanges.get(),
        });
    };
    services.makeProductEditor = [this, logEvent](const std::optional<std::string> &productId) {
        auto *texts = Texts::instance().organization()->productEditor();
        return new EditOrganizationProductPageViewModel(EditOrganizationProductPageViewModel::Services{
            .productId = productId,
            .fetchProduct = &firestore::fetchOrganizationProduct,
            .createProduct = [] { return OrganizationProduct::create(); },
            .pushProduct = &firestore::pushOrganizationProduct,
            .deleteProduct = &firestore::deleteOrganizationProduct,
            .confirmDelete =
                [this, texts] {
                    return m_commonDialogs->showConfirmDialog(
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
                [this](const std::vector<EditOrganizationProductPageViewModel::AssessmentForm> &forms,
                       const std::optional<std::string> &current) { return showAssessmentFormPicker(m_dialogs, forms, current); },
            .logEvent = logEvent,
            .showSnackbar = [this](const QString &message) { m_snackbars.showMessage(message); },
            .showSuccess = [this](const QString &message) { m_snackbars.showSuccess(message); },
            .showError = [this](const QString &message) { (void)m_commonDialogs->showErrorDialog({}, message); },
            .closeWithChange =
                [this] {
                    m_router->navigator()->pop();
                    emit m_productChanges->changed();
                },
        });
    };
    services.makeMapPage = [this] {
        auto *model = new CoachingMapPageViewModel(CoachingMapPageViewModel::Services{
            .organization =
                [] {
                    const OrganizationState *organization = OrganizationState::Instance::find();
                    return organization ? organization->organization() : std::nullopt;
                },
            .saveOrganization =
                [](const Organization &organization) { return OrganizationState::instance().saveOrganization(organization); },
            .search = addressSearchServices({.userAgent = geocoding::kCoachingMapUserAgent, .addressDetails = true}),
            .showSuccess = [this](const QString &message) { m_snackbars.showSuccess(message); },
            .showError = [this](const QString &title) { (void)m_commonDialogs->showErrorDialog({}, {}, {}, title); },
        });
        if (OrganizationState *organization = OrganizationState::Instance::find())
            connect(organization, &OrganizationState::organizationChanged, model, &CoachingMapPageViewModel::refresh);
        return model;
    };
    services.makeProductDetailPage = [this](const std::string &productId) {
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
            .openProduct = [this](const std::string &id) { m_router->navigator()->push(ProductDetailRoute(id)); },
            .goBack = [this] { workoutGoBackOrHome(*m_router->navigator(), *m_router->navigator()); },
            .logWarning = [](const std::string &message) { log().warning(message); },
        });
    };
    services.makeAffiliateDashboard = [this](const std::string &partnerId) {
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
            .openLogin = [this] { m_router->navigator()->push(LandingRoute(true)); },
            .goBack = [this] { workoutGoBackOrHome(*m_router->navigator(), *m_router->navigator()); },
            .defaultAvatarUrl = services::defaultAvatarUrl(),
            .logDebug = [](const std::string &message) { log().fine(message); },
        });
    };
    services.makeServicesPage = [this] {
        return new CoachingServicesPageViewModel(CoachingServicesPageViewModel::Services{
            .showSnackbar = [this](const QString &message) { m_snackbars.showMessage(message); },
            .confirmDelete =
                [this](const QString &title, const QString &message) {
                    auto *texts = Texts::instance().organization()->services();
                    return m_commonDialogs->showConfirmDialog(
                        message, title,
                        {DialogButton{texts->cancel(), DialogButtonStyle::Plain, false},
                         DialogButton{texts->delete_(), DialogButtonStyle::Destructive, true}});
                },
        });
    };
    return services;
}

void MyAppState::installCoachWorkspace()
{
    organization::addOrganizationPages(*m_catalog, [this] { return organizationPagesServices(); });
    landing::addLandingPages(*m_catalog, [this] { return landingPagesServices(); });
    addCoachWorkspacePages(*m_catalog, [this] {
        return coaching::CoachDashboardServices{
            .makeNavigationPage = [this] { return makeCoachingNavigationPage(); },
            .members = [this] { return m_context->services().members().services(); },
            .makeThreadList = [this] { return m_context->services().chatPages().makeThreadList(); },
            .makeHomePage = [this] { return makeCoachHomePage(); },
            .makeClientPage = [this](const CoachClientRouteArgs &args) { return makeCoachClientPage(args); },
            .makeSchedulesList = [this](const CoachSchedulesListRouteArgs &args) { return makeSchedulesList(args); },
            .contentLibraries = [this] { return m_context->services().contentLibraries().services(); },
            .makeBulkPresetPage = [this] { return makeBulkPresetPage(); },
        };
    });
    knowledge::addKnowledgePages(*m_catalog, [this] { return knowledgePagesServices(); });
    knowledge::addPresetPage(*m_catalog, [this] { return presetPageServices(); });
    installAssessmentForms();
}

namespace {

/// The landing page's pictures belong to the organisation, not to the coach who picked them: they go to the
/// selected organisation's folder, which the back end lets only its coaches write.
QFuture<std::string> uploadToOrganizationFolder(const QString &file, const std::string &path)
{
    const OrganizationState *organization = OrganizationState::Instance::find();
    return media::uploadXFileToOrganizationFolder(file, organization ? organization->organizationId() : std::nullopt, path);
}

} // namespace

landing::LandingPagesServices MyAppState::landingPagesServices()
{
    AppServices &app = *m_services.app;
    using namespace landing;
    const auto heldPage = []() -> std::optional<OrganizationLandingPage> & {
        return OrganizationState::instance().landingPage();
    };
    LandingPagesServices services;
    services.editor = [this, &app, heldPage](const std::string &routeName) {
        return LandingEditorServices{
            .landingPage = heldPage,
            .saveLandingPage =
                [this] { return m_commonDialogs->showSpinnerWhile(OrganizationState::instance().saveLandingPage()); },
            .showMessage = [this](const QString &message) { m_snackbars.showMessage(message); },
            .showSuccess = [this](const QString &message) { m_snackbars.showSuccess(message); },
            .showError = [this](const QString &title) { (void)m_commonDialogs->showErrorDialog({}, {}, {}, title); },
            .pickImage = [&app] { return AppImagePicker(app.filePicker).pickImage(ImageSource::gallery); },
            .pickImages = [&app] { return AppImagePicker(app.filePicker).pickMultiImage(); },
            .upload = [](const QString &file, const std::string &path) { return uploadToOrganizationFolder(file, path); },
            .close =
                [this, routeName] {
                    StackRouter *navigator = m_router->navigator();
                    if (navigator->currentRouteName().toStdString() == routeName)
                        navigator->pop();
                },
        };
    };
    services.chooseEmoji = [this] { return showEmojiPickerSheet(m_dialogs); };
    services.addressSearch = [] { return addressSearchServices({.userAgent = geocoding::kLandingUserAgent}); };
    services.forms = [this] {
        return AssessmentFormChoiceServices{
            .assessmentForms = [] { return AssessmentFormState::instance().assessmentForms(); },
            .choose = [this](const QVariantList &options) { return showAssessmentFormPicker(m_dialogs, options); },
        };
    };
    services.products = [this] {
        return LandingProductServices{
            .fetchProducts = [] { return firestore::fetchOrganizationProducts(); },
            .selectProducts =
                [this](const std::vector<std::string> &ids, int maximum) {
                    return showProductSelectionDialog(m_dialogs, ids, maximum,
                                                      [] { return firestore::fetchOrganizationProducts(); });
                },
            .logFailure = [](const std::string &message) { log().severe(message); },
        };
    };
    services.organization = [this] {
        return LandingOrganizationServices{
            .organization =
                [] {
                    const OrganizationState *organization = OrganizationState::Instance::find();
                    return organization ? organization->organization() : std::nullopt;
                },
            .changeOrganization =
                [](const std::function<void(Organization &)> &change) {
                    OrganizationState &state = OrganizationState::instance();
                    if (!state.organization())
                        return;
                    Organization changed = *state.organization();
                    change(changed);
                    state.setOrgLocal(changed);
                },
            .saveOrganization =
                [this] { return m_commonDialogs->showSpinnerWhile(OrganizationState::instance().saveOrganization()); },
            .upload =
                [this](const QString &file, const std::string &path, const QString &message) {
                    return m_commonDialogs->showSpinnerWhile(uploadToOrganizationFolder(file, path),
                                                             SpinnerOptions{.message = message});
                },
        };
    };
    services.makeListPage = [this, heldPage] {
        auto *texts = Texts::instance().organization()->landingEditor()->list();
        auto *model = new OrganizationLandingEditPageViewModel(OrganizationLandingEditPageViewModel::Services{
            .landingPage = heldPage,
            .fetchLandingPage =
                [] {
                    return OrganizationState::instance().fetchLandingPage().then(
                        [](const std::optional<OrganizationLandingPage> &) {});
                },
            .saveLandingPage = [] { return OrganizationState::instance().saveLandingPage(); },
            .organization =
                [] {
                    const OrganizationState *organization = OrganizationState::Instance::find();
                    return organization ? organization->organization() : std::nullopt;
                },
            .savePublic =
                [](bool value) {
                    OrganizationState &state = OrganizationState::instance();
                    if (!state.organization())
                        return state.saveOrganization();
                    // The held record takes the value first, so that it keeps it when the save fails.
                    Organization changed = *state.organization();
                    changed.isPublicLandingPage = value;
                    state.setOrgLocal(changed);
                    return state.saveOrganization();
                },
            .logEvent = [](const std::string &event, const Json &properties) {
                leaveRunning(continuationAnchor(), analytics::logEvent(event, properties), "Logging " + event);
            },
            .showSuccess = [this](const QString &message) { m_snackbars.showSuccess(message); },
            .showErrorSnackbar = [this](const QString &message) { m_snackbars.showError(message); },
            .showError = [this](const QString &title) { (void)m_commonDialogs->showErrorDialog({}, {}, {}, title); },
            .showAlert =
                [this](const QString &title, const QString &message, const QString &button) {
                    (void)m_commonDialogs->showAlertDialog(message, title,
                                                           {DialogButton{button, DialogButtonStyle::Plain, true}});
                },
            .copyText = [](const QString &text) { QGuiApplication::clipboard()->setText(text); },
            .openExternal =
                [this](const QString &address) {
                    if (m_services.openLink)
                        m_services.openLink(address);
                },
            .publicBaseAddress = QString::fromStdString(DeploymentSettings::fromBuild().landingPagesUrl),
            .chooseSection = [this](const std::vector<SectionOption> &options) { return showAddSectionSheet(m_dialogs, options); },
            .confirmRemove = [this, texts] { return m_commonDialogs->showConfirmDialog(texts->removeText(), texts->removeTitle()); },
            .openSection =
                [this](const std::string &key) {
                    const std::optional<PageRouteInfo> route = landingSectionEditRoute(key);
                    return route ? m_context->pushUntilLeft(*route) : QtFuture::makeReadyFuture();
                },
            .openHeader = [this] { m_router->navigator()->push(LandingHeaderEditRoute()); },
            .nowMs = [] { return static_cast<int64_t>(QDateTime::currentMSecsSinceEpoch()); },
        });
        if (OrganizationState *organization = OrganizationState::Instance::find())
            connect(organization, &OrganizationState::organizationChanged, model,
                    &OrganizationLandingEditPageViewModel::refresh);
        return model;
    };
    return services;
}

} // namespace movara
