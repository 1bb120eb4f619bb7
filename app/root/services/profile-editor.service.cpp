#include "profile-editor.service.h"

#include "api/firestore/users.h"
#include "api/storage.h"
#include "auto_router/client-routes.h"
#include "components/pages/edit-profile-page/edit-profile-page.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/profile/profile-settings-menu.view-model.h"
#include "i18n/translations.generated.h"
#include "root/root-context.h"
#include "root/services/app-services.h"
#include "root/services/root-services.h"
#include "blocs/custom-rating-prompt.h"
#include "sdk/file-picker.client.h"
#include "utils/when-done.h"
#include "auto_router/stack-router.h"
#include "components/shared/feedback/snackbar-host.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPromise>

namespace movara {

ProfileEditor::ProfileEditor(RootContext &root) : m_root(root) {}

QFuture<void> ProfileEditor::openEditProfile()
{
    AppServices &app = m_root.app();
    if (!app.auth().hasUser())
        return QtFuture::makeReadyFuture();
    auto *model = new EditProfilePageViewModel(EditProfilePageViewModel::Services{
        .user = [&app]() -> User * { return app.auth().user() ? &*app.auth().user() : nullptr; },
        .isCurrentUser = true,
        .deviceUsesLbs = [&app] { return app.settings.useLbs(); },
        .deviceUsesInch = [&app] { return app.settings.useInch(); },
        .setDeviceUsesLbs = [&app](bool lbs) { app.settings.setUseLbs(lbs); },
        .setDeviceUsesInch = [&app](bool inch) { app.settings.setUseInch(inch); },
        .pickImage =
            [&app] {
                return AppImagePicker(app.filePicker).pickImage(ImageSource::gallery).then([](const std::optional<PickedFile> &file) {
                    return file ? std::optional<QString>(QString::fromStdString(file->path)) : std::nullopt;
                });
            },
        .uploadImage =
            [this](const QString &localPath) {
                // The storage names the object itself under the signed-in user's folder.
                const std::string name = "user/uploads/" + localPath.section(QLatin1Char('/'), -1).toStdString();
                return m_root.commonDialogs().showSpinnerWhile(
                    media::uploadXFileBunnyCDN(localPath, name).then([](const std::string &address) {
                        return QString::fromStdString(address);
                    }),
                    {.message = Texts::instance().app()->editProfilePage()->uploadingImage()});
            },
        .saveCurrentUser =
            [this, &app] {
                return m_root.commonDialogs().showSpinnerWhile(app.auth().saveUserChanges(),
                                                               {.message = Texts::instance().app()->editProfilePage()->savingChanges()});
            },
        .saveUser =
            [this](const std::string &uid, const User &user) {
                return m_root.commonDialogs().showSpinnerWhile(firestore::saveUser(uid, user),
                                                               {.message = Texts::instance().app()->editProfilePage()->savingChanges()});
            },
        .showError = [this](const QString &title, const QString &error) { (void)m_root.commonDialogs().showErrorDialog(error, {}, {}, title); },
        .showSuccess = [this](const QString &message) { m_root.snackbars().showSuccess(message); },
    });
    return showEditProfileDialog(model);
}

QFuture<void> ProfileEditor::showEditProfileDialog(EditProfilePageViewModel *model)
{
    DialogStack::Request request;
    request.kind = DialogStack::Kind::FullScreen;
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/EditProfilePage/EditProfilePage.qml"));
    request.bodyModel = model;
    request.dismissible = false;
    const auto shown = m_root.dialogs().show(std::move(request));
    QObject::connect(model, &EditProfilePageViewModel::closed, &m_root, [this, id = shown.id] { m_root.dialogs().close(id, {}); });
    auto closed = std::make_shared<QPromise<void>>();
    closed->start();
    const auto finish = [model, closed] {
        model->deleteLater();
        closed->finish();
    };
    whenDone(&m_root, shown.outcome, [finish](const DialogOutcome &) { finish(); },
             [finish](const std::exception &) { finish(); });
    return closed->future();
}

std::unique_ptr<ProfileSettingsMenuViewModel> ProfileEditor::makeSettingsMenu(bool showShare)
{
    AppServices &app = m_root.app();
    return std::make_unique<ProfileSettingsMenuViewModel>(
        ProfileSettingsMenuServices{
            .hasUser = [&app] { return app.auth().hasUser(); },
            .isSignedIn = [&app] { return app.auth().isSignedIn(); },
            .openEditProfile = [this] { (void)openEditProfile(); },
            .openSupport = [this] { m_root.navigator()->push(SupportRoute()); },
            .writeReview = [this] { return m_root.services().ratingPrompt().writeReview(); },
            // The desktop has no share sheet: the text goes to the clipboard, ready to paste anywhere.
            .share =
                [this](const QString &text, const QRectF &) {
                    QGuiApplication::clipboard()->setText(text);
                    m_root.snackbars().showSuccess(Texts::instance().app()->aiAssistant()->messageCopied());
                },
            .shareMessage = [&app] { return QString::fromStdString(app.editionConfig.SHARE_MESSAGE()); },
            .openSettings = [this] { m_root.navigator()->push(AppSettingsRoute()); },
            .logout = [&app] { return app.auth().logout(); },
            .openLanding = [this] { m_root.navigator()->replace(LandingRoute()); },
            .dialogs = &m_root.commonDialogs(),
        },
        showShare);
}

} // namespace movara
