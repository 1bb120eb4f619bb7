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

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QTimer>

namespace movara {

namespace {

/// Runs the invitation behind the spinner; a failure shows the message the users holder gave it, or the
/// default error, and answers none.
QFuture<std::optional<Json>> inviteBehindSpinner(CommonDialogs &dialogs, const std::string &email,
                                                 const std::string &name, bool sendEmail)
{
    UsersState &users = UsersState::instance();
    auto failure = std::make_shared<QString>();
    auto connection = std::make_shared<QMetaObject::Connection>(
        QObject::connect(&users, &UsersState::inviteFailed, &users, [failure](const QString &message) { *failure = message; }));
    QPointer<DialogStack> stack(&dialogs.stack());
    return dialogs.showSpinnerWhile(users.onCreateMember(email, name, sendEmail))
        .then([&dialogs, stack, failure, connection](std::optional<Json> answer) {
            QObject::disconnect(*connection);
            if (!answer && stack)
                (void)dialogs.showErrorDialog(*failure, *failure);
            return answer;
        });
}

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

coaching::MembersServices MyAppState::membersServices()
{
    AppServices &app = *m_services.app;
    if (!m_listFeedback)
        m_listFeedback = std::make_unique<KitListFeedback>(*m_commonDialogs, m_snackbars);
    coaching::MembersServices s;
    s.clients = {&dataconnect::fetchUsersPaginatedDataConnect, &dataconnect::searchUsersPaginatedDataConnect};
    s.coaches = {&dataconnect::fetchCoachesPaginatedDataConnect, &dataconnect::searchCoachesPaginatedDataConnect};
    s.archived = {&dataconnect::fetchArchivedUsersPaginatedDataConnect, &dataconnect::searchArchivedUsersPaginatedDataConnect};
    s.fetchLeads = &dataconnect::fetchCoachingLeadsPaginatedDataConnect;
    s.searchLeads = &dataconnect::searchCoachingLeadsPaginatedDataConnect;
    s.deleteLead = &dataconnect::deleteCoachingLeadDataConnect;
    s.archiveUser = [](const std::string &uid) { return UsersState::instance().archiveUser(uid); };
    s.unarchiveUser = [](const std::string &uid) { return UsersState::instance().unarchiveUser(uid); };
    s.inviteMember = [this](const std::string &email, const std::string &name, bool sendEmail) {
        return inviteBehindSpinner(*m_commonDialogs, email, name, sendEmail);
    };
    s.getAssessmentForm = [](const std::string &id) { return AssessmentFormState::instance().get(id); };
    s.signedInUid = [&app] { return app.auth().uid(); };
    s.isCoach = [&app] { return app.auth().isCoach(); };
    s.openClient = [this](const std::string &uid) { m_router->navigator()->push(CoachClientRoute(uid)); };
    s.openClientFaded = s.openClient;
    // Loaded by the page itself: a lead carries only the submission's id.
    s.openAssessmentSubmission = [this](const std::string &id) {
        m_router->navigator()->push(AssessmentFormRoute(std::nullopt, id, false));
    };
    s.copyText = [](const QString &text) { QGuiApplication::clipboard()->setText(text); };
    s.print = m_services.print;
    s.dialogs = m_commonDialogs.get();
    s.snackbars = &m_snackbars;
    s.listFeedback = m_listFeedback.get();
    return s;
}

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
        .openQuickActions = [this] { showGlobalContentSearch(); },
        .startPage = makeStartPage(),
        .profileMenu = makeProfileSettingsMenu(false).release(),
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

MovaraStartPageViewModel *MyAppState::makeStartPage()
{
    AppServices &app = *m_services.app;
    return new MovaraStartPageViewModel(MovaraStartPageViewModel::Services{
        .openCreateOrganization = [this] { openCreateOrganization(); },
        .showJoinUnavailable = [this] { m_commonDialogs->showUnimplementedDialog(); },
        .logout = [&app] { return app.auth().logout(); },
        .openLanding = [this] { m_router->navigator()->replaceAll({LandingRoute()}); },
    });
}

void MyAppState::openCreateOrganization()
{
    AppServices &app = *m_services.app;
    using organization::CreateOrganizationPageViewModel;
    auto *model = new CreateOrganizationPageViewModel(CreateOrganizationPageViewModel::Services{
        .signedInUid = [&app] { return app.auth().uid(); },
        .baseTheme = [] { return themes::themeForEdition(MovaraAppId::MOVARA); },
        .logoBaseTheme = [] { return themes::themeForEdition(MovaraAppId::RAVELIN); },
        .pickLogo = [&app] { return AppImagePicker(app.filePicker).pickImage(ImageSource::gallery); },
        .uploadLogo = [](const QString &file, const std::string &name) { return media::uploadFileBunnyCDN(file, name); },
        .listenProgress =
            [](const std::string &taskId, std::function<void(double)> onProgress) {
                std::shared_ptr<ListenerRegistration> listener = firestore::listenTaskProgress(taskId, std::move(onProgress));
                return std::function<void()>([listener] {
                    if (listener)
                        listener->cancel();
                });
            },
        .create = &functions::createOrganization,
        .selectedOrganization = [] { return OrganizationState::instance().organization(); },
        .selectLocally = [](const Organization &organization) { OrganizationState::instance().setOrgLocal(organization); },
        .restoreSelection =
            [](const std::optional<Organization> &previous) {
                if (previous)
                    OrganizationState::instance().setOrgLocal(*previous);
                else
                    OrganizationState::instance().clearSelection();
            },
        .saveUserOrganization =
            [&app](const std::string &organizationId) {
                if (!app.auth().user())
                    return QtFuture::makeReadyFuture();
                app.auth().user()->organizationId = organizationId;
                return app.auth().saveUserChanges(true, std::string("Organization Created"));
            },
        .selectCreated =
            [this](const std::string &organizationId) {
                // The record set locally goes, so that the stored document is what the App holds next.
                OrganizationState &organization = OrganizationState::instance();
                organization.clearSelection();
                QFuture<void> loaded = organization.setOrgId(organizationId).then([](const std::optional<Organization> &) {});
                leaveRunning(this, loaded, "Loading the created organization");
            },
        .finish =
            [this] {
                OrganizationState::instance().notify();
                m_snackbars.showSuccess(Texts::instance().organization()->create()->success());
                m_router->navigator()->replaceAll({CoachHomeRoute()});
            },
        .showError = [this](const QString &title, const QString &message) {
            (void)m_commonDialogs->showErrorDialog(message, {}, {}, title);
        },
        .showErrorSnackbar = [this](const QString &message) { m_snackbars.showError(message); },
        .logEvent = [](const std::string &event, const Json &properties) {
            leaveRunning(continuationAnchor(), analytics::logEvent(event, properties), "Logging " + event);
        },
        .logout = [&app] { return app.auth().logout(); },
        .openLanding = [this] { m_router->navigator()->replaceAll({LandingRoute()}); },
    });
    DialogStack::Request request;
    request.kind = DialogStack::Kind::FullScreen;
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/Organization/CreateOrganizationPage.qml"));
    request.bodyModel = model;
    request.dismissible = false;
    const auto shown = m_dialogs.show(std::move(request));
    connect(model, &CreateOrganizationPageViewModel::closed, this, [this, id = shown.id] { m_dialogs.close(id, {}); });
    whenDone(this, shown.outcome, [model](const DialogOutcome &) { model->deleteLater(); },
             [model](const std::exception &) { model->deleteLater(); });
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
            .members = [this] { return membersServices(); },
            .makeThreadList = [this] { return makeChatThreadList(); },
            .makeHomePage = [this] { return makeCoachHomePage(); },
            .makeClientPage = [this](const CoachClientRouteArgs &args) { return makeCoachClientPage(args); },
            .makeSchedulesList = [this](const CoachSchedulesListRouteArgs &args) { return makeSchedulesList(args); },
            .contentLibraries = [this] { return contentLibraryServices(); },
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
                    return route ? pushUntilLeft(*route) : QtFuture::makeReadyFuture();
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
