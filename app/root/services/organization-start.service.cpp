#include "organization-start.service.h"

#include "api/analytics-logging.h"
#include "api/firestore/business.h"
#include "api/firestore/workout.h"
#include "api/functions.h"
#include "api/storage.h"
#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "blocs/auth.state.h"
#include "blocs/organization.state.h"
#include "components/pages/home-page/movara-start-page.view-model.h"
#include "components/pages/home-page/start-page-invitations.h"
#include "components/pages/organization/create-organization-page.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"
#include "root/root-context.h"
#include "root/services/app-services.h"
#include "sdk/file-picker.client.h"
#include "utils/app-themes.h"
#include "utils/when-done.h"
#include "auto_router/stack-router.h"
#include "components/shared/feedback/snackbar-host.h"

namespace movara {

OrganizationStart::OrganizationStart(RootContext &root) : m_root(root) {}

MovaraStartPageViewModel *OrganizationStart::makeStartPage()
{
    AppServices &app = m_root.app();
    MovaraStartPageViewModel::Services services{
        .openCreateOrganization = [this] { openCreateOrganization(); },
        .showJoinHint = [this](const QString &title,
                               const QString &message) { (void)m_root.commonDialogs().showAlertDialog(message, title); },
        .logout = [&app] { return app.auth().logout(); },
        .openLanding = [this] { m_root.navigator()->replaceAll({LandingRoute()}); },
    };
    services.signedInUid = [&app] { return app.auth().uid(); };
    useBackEndInvitations(services);
    auto *model = new MovaraStartPageViewModel(std::move(services));
    QObject::connect(&app.auth(), &AuthState::uidChanged, model, &MovaraStartPageViewModel::followInvitations);
    return model;
}

void OrganizationStart::openCreateOrganization()
{
    AppServices &app = m_root.app();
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
                leaveRunning(&m_root, loaded, "Loading the created organization");
            },
        .finish =
            [this] {
                OrganizationState::instance().notify();
                m_root.snackbars().showSuccess(Texts::instance().organization()->create()->success());
                m_root.navigator()->replaceAll({CoachHomeRoute()});
            },
        .showError = [this](const QString &title, const QString &message) {
            (void)m_root.commonDialogs().showErrorDialog(message, {}, {}, title);
        },
        .showErrorSnackbar = [this](const QString &message) { m_root.snackbars().showError(message); },
        .logEvent = [](const std::string &event, const Json &properties) {
            leaveRunning(continuationAnchor(), analytics::logEvent(event, properties), "Logging " + event);
        },
        .logout = [&app] { return app.auth().logout(); },
        .openLanding = [this] { m_root.navigator()->replaceAll({LandingRoute()}); },
    });
    DialogStack::Request request;
    request.kind = DialogStack::Kind::FullScreen;
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/Organization/CreateOrganizationPage.qml"));
    request.bodyModel = model;
    request.dismissible = false;
    const auto shown = m_root.dialogs().show(std::move(request));
    QObject::connect(model, &CreateOrganizationPageViewModel::closed, &m_root,
                     [this, id = shown.id] { m_root.dialogs().close(id, {}); });
    whenDone(&m_root, shown.outcome, [model](const DialogOutcome &) { model->deleteLater(); },
             [model](const std::exception &) { model->deleteLater(); });
}

} // namespace movara
