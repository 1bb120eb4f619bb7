#include "first-login-dialog.view-model.h"

#include "blocs/auth.state.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QFileInfo>
#include <QPromise>

namespace movara {

FirstLoginDialogViewModel::FirstLoginDialogViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this, &FirstLoginDialogViewModel::textsChanged);
    if (m_services.auth && m_services.auth->user())
        m_username = QString::fromStdString(m_services.auth->user()->username.value_or(""));
}

QString FirstLoginDialogViewModel::title() const
{
    return Texts::instance().app()->firstLoginDialog()->title();
}

QString FirstLoginDialogViewModel::heading() const
{
    return Texts::instance().app()->firstLoginDialog()->heading();
}

QString FirstLoginDialogViewModel::explanation() const
{
    return Texts::instance().app()->firstLoginDialog()->explanation();
}

QString FirstLoginDialogViewModel::changePhotoHint() const
{
    return Texts::instance().app()->firstLoginDialog()->changePhotoHint();
}

std::optional<QString> FirstLoginDialogViewModel::validateUsername(const QString &username)
{
    auto *texts = Texts::instance().app()->editProfilePage();
    if (username.isEmpty())
        return texts->usernameRequired();
    // Counted in text units as typed, nothing trimmed.
    if (username.size() < 3)
        return texts->usernameTooShort();
    if (username.size() > 30)
        return texts->usernameTooLong();
    return std::nullopt;
}

void FirstLoginDialogViewModel::setUsername(const QString &username)
{
    if (m_username == username)
        return;
    m_username = username;
    emit usernameChanged();
    // Once Save has asked, the message follows the name as it is typed.
    if (m_validated)
        setUsernameError(validateUsername(m_username).value_or(QString()));
}

QString FirstLoginDialogViewModel::avatarSource() const
{
    if (m_pickedImage)
        return QUrl::fromLocalFile(*m_pickedImage).toString();
    if (m_services.auth && m_services.auth->user() && m_services.auth->user()->userImageUrl)
        return QString::fromStdString(*m_services.auth->user()->userImageUrl);
    return m_services.defaultProfilePicture;
}

void FirstLoginDialogViewModel::pickImage()
{
    if (m_saving || !m_services.pickImage)
        return;
    whenDone(
        this, m_services.pickImage(),
        [this](const std::optional<QString> &picked) {
            if (!picked)
                return;
            m_pickedImage = picked;
            emit avatarSourceChanged();
        },
        [](const std::exception &error) { log().warning(std::string("No picture could be picked: ") + error.what()); });
}

QFuture<void> FirstLoginDialogViewModel::uploadAndSave()
{
    AuthState &auth = *m_services.auth;
    const QString username = m_username;
    const auto setNameAndSave = [&auth, username] {
        if (auth.user())
            auth.user()->username = username.toStdString();
        return auth.saveUserChanges();
    };
    if (!m_pickedImage)
        return setNameAndSave();
    const QString name = QStringLiteral("/user/uploads/") + QFileInfo(*m_pickedImage).fileName();
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    const auto fail = [done](const std::exception &error) {
        done->setException(std::make_exception_ptr(std::runtime_error(error.what())));
        done->finish();
    };
    whenDone(
        this, m_services.uploadFile(*m_pickedImage, name),
        [&auth, setNameAndSave, done, fail](const QString &address) {
            if (auth.user())
                auth.user()->userImageUrl = address.toStdString();
            whenDone(qApp, setNameAndSave(), [done] { done->finish(); }, fail);
        },
        fail);
    return done->future();
}

void FirstLoginDialogViewModel::save()
{
    if (m_saving)
        return;
    m_validated = true;
    const auto invalid = validateUsername(m_username);
    setUsernameError(invalid.value_or(QString()));
    if (invalid)
        return;
    setSaving(true);
    whenDone(
        this, uploadAndSave(),
        [this] {
            if (m_services.snackbars)
                m_services.snackbars->showSuccess(Texts::instance().app()->editProfilePage()->profileUpdated());
            emit closed();
        },
        [this](const std::exception &error) {
            setSaving(false);
            log().warning(std::string("The first profile could not be saved: ") + error.what());
            if (m_services.dialogs)
                (void)m_services.dialogs->showErrorDialog(QString::fromUtf8(error.what()), {}, {},
                                                          Texts::instance().app()->editProfilePage()->profileUpdateError());
        });
}

void FirstLoginDialogViewModel::close()
{
    if (!m_saving)
        emit closed();
}

void FirstLoginDialogViewModel::setSaving(bool saving)
{
    if (m_saving == saving)
        return;
    m_saving = saving;
    emit savingChanged();
}

void FirstLoginDialogViewModel::setUsernameError(const QString &error)
{
    if (m_usernameError == error)
        return;
    m_usernameError = error;
    emit usernameErrorChanged();
}

} // namespace movara
