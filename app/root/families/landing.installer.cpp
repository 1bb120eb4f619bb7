// The landing page's section list and its editors on the root, over the selected organisation's page and
// pictures, the product catalogue, the assessment forms and this root's dialogs and navigator.
#include "api/analytics-logging.h"
#include "api/firestore/business.h"
#include "api/media-endpoints.h"
#include "api/storage.h"
#include "auto_router/coach-routes.h"
#include "blocs/assessment-form.state.h"
#include "blocs/organization.state.h"
#include "components/pages/organization-landing-page/landing-editor-frame.h"
#include "components/pages/organization-landing-page/organization-landing-edit-page.view-model.h"
#include "components/pages/organization-landing-page/organization-landing-pages.h"
#include "components/pages/organization-landing-page/sections/basic-info-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/cta-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/services-edit.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"
#include "i18n/translations.generated.h"
#include "root/root-context.h"
#include "root/services/address-search.services.h"
#include "root/services/app-services.h"
#include "sdk/file-picker.client.h"
#include "utils/when-done.h"
#include "auto_router/stack-router.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>

namespace movara {

namespace {

/// The landing page's pictures belong to the organisation, not to the coach who picked them: they go to the
/// selected organisation's folder, which the back end lets only its coaches write.
QFuture<std::string> uploadToOrganizationFolder(const QString &file, const std::string &path)
{
    const OrganizationState *organization = OrganizationState::Instance::find();
    return media::uploadXFileToOrganizationFolder(file, organization ? organization->organizationId() : std::nullopt, path);
}

/// The landing page's section list and its editors over the root.
landing::LandingPagesServices landingPagesServices(RootContext &root)
{
    AppServices &app = root.app();
    using namespace landing;
    const auto heldPage = []() -> std::optional<OrganizationLandingPage> & {
        return OrganizationState::instance().landingPage();
    };
    LandingPagesServices services;
    services.editor = [&root, &app, heldPage](const std::string &routeName) {
        return LandingEditorServices{
            .landingPage = heldPage,
            .saveLandingPage =
                [&root] { return root.commonDialogs().showSpinnerWhile(OrganizationState::instance().saveLandingPage()); },
            .showMessage = [&root](const QString &message) { root.snackbars().showMessage(message); },
            .showSuccess = [&root](const QString &message) { root.snackbars().showSuccess(message); },
            .showError = [&root](const QString &title) { (void)root.commonDialogs().showErrorDialog({}, {}, {}, title); },
            .pickImage = [&app] { return AppImagePicker(app.filePicker).pickImage(ImageSource::gallery); },
            .pickImages = [&app] { return AppImagePicker(app.filePicker).pickMultiImage(); },
            .upload = [](const QString &file, const std::string &path) { return uploadToOrganizationFolder(file, path); },
            .close =
                [&root, routeName] {
                    StackRouter *navigator = root.navigator();
                    if (navigator->currentRouteName().toStdString() == routeName)
                        navigator->pop();
                },
        };
    };
    services.chooseEmoji = [&root] { return showEmojiPickerSheet(root.dialogs()); };
    services.addressSearch = [] { return addressSearchServices({.userAgent = geocoding::kLandingUserAgent}); };
    services.forms = [&root] {
        return AssessmentFormChoiceServices{
            .assessmentForms = [] { return AssessmentFormState::instance().assessmentForms(); },
            .choose = [&root](const QVariantList &options) { return showAssessmentFormPicker(root.dialogs(), options); },
        };
    };
    services.products = [&root] {
        return LandingProductServices{
            .fetchProducts = [] { return firestore::fetchOrganizationProducts(); },
            .selectProducts =
                [&root](const std::vector<std::string> &ids, int maximum) {
                    return showProductSelectionDialog(root.dialogs(), ids, maximum,
                                                      [] { return firestore::fetchOrganizationProducts(); });
                },
            .logFailure = [](const std::string &message) { log().severe(message); },
        };
    };
    services.organization = [&root] {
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
                [&root] { return root.commonDialogs().showSpinnerWhile(OrganizationState::instance().saveOrganization()); },
            .upload =
                [&root](const QString &file, const std::string &path, const QString &message) {
                    return root.commonDialogs().showSpinnerWhile(uploadToOrganizationFolder(file, path),
                                                                 SpinnerOptions{.message = message});
                },
        };
    };
    services.makeListPage = [&root, heldPage] {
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
            .showSuccess = [&root](const QString &message) { root.snackbars().showSuccess(message); },
            .showErrorSnackbar = [&root](const QString &message) { root.snackbars().showError(message); },
            .showError = [&root](const QString &title) { (void)root.commonDialogs().showErrorDialog({}, {}, {}, title); },
            .showAlert =
                [&root](const QString &title, const QString &message, const QString &button) {
                    (void)root.commonDialogs().showAlertDialog(message, title,
                                                               {DialogButton{button, DialogButtonStyle::Plain, true}});
                },
            .copyText = [](const QString &text) { QGuiApplication::clipboard()->setText(text); },
            .openExternal =
                [&root](const QString &address) {
                    root.openLink(address);
                },
            // The page is served on this machine by the back end; the hosted site cannot be reached from here.
            .landingPagesAddress =
                [] {
                    return media::mediaEndpoints().then([](const media::MediaEndpoints &endpoints) {
                        return QString::fromStdString(endpoints.landingPages);
                    });
                },
            .chooseSection = [&root](const std::vector<SectionOption> &options) { return showAddSectionSheet(root.dialogs(), options); },
            .confirmRemove = [&root, texts] { return root.commonDialogs().showConfirmDialog(texts->removeText(), texts->removeTitle()); },
            .openSection =
                [&root](const std::string &key) {
                    const std::optional<PageRouteInfo> route = landingSectionEditRoute(key);
                    return route ? root.pushUntilLeft(*route) : QtFuture::makeReadyFuture();
                },
            .openHeader = [&root] { root.navigator()->push(LandingHeaderEditRoute()); },
            .nowMs = [] { return static_cast<int64_t>(QDateTime::currentMSecsSinceEpoch()); },
        });
        if (OrganizationState *organization = OrganizationState::Instance::find())
            QObject::connect(organization, &OrganizationState::organizationChanged, model,
                             &OrganizationLandingEditPageViewModel::refresh);
        return model;
    };
    return services;
}

} // namespace

void installLandingPages(PageCatalog &catalog, RootContext &root)
{
    landing::addLandingPages(catalog, [&root] { return landingPagesServices(root); });
}

} // namespace movara
