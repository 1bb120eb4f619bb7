#include "components/pages/onboarding/password-reset.view-model.h"

#include "components/pages/onboarding/sign-in-account.h"
#include "components/pages/onboarding/sign-in-validators.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara::onboarding {

PasswordResetViewModel::PasswordResetViewModel(OnboardingServices services, std::string code, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_code(std::move(code))
{
}

QString PasswordResetViewModel::heading() const
{
    return m_services.texts.coaching()->passwordReset()->forAccount(m_email);
}

void PasswordResetViewModel::setPassword(const QString &password)
{
    if (password == m_password)
        return;
    m_password = password;
    emit changed();
}

void PasswordResetViewModel::setConfirmation(const QString &confirmation)
{
    if (confirmation == m_confirmation)
        return;
    m_confirmation = confirmation;
    emit changed();
}

void PasswordResetViewModel::check()
{
    const QFuture<std::optional<std::string>> email = m_services.dialogs.showSpinnerWhile(
        failedOnThrow([&] { return m_services.account.passwordResetEmail(m_code); }));
    whenDone(
        this, email,
        [this](const std::optional<std::string> &found) {
            if (!found)
                return showSpent();
            m_email = QString::fromStdString(*found);
            emit changed();
        },
        [this](const std::exception &error) {
            log().severe(std::string("Error checking a password reset link: ") + error.what());
            const auto *texts = m_services.texts.coaching()->passwordReset();
            (void)m_services.dialogs.showAlertDialog(texts->failed(), texts->title());
            emit spent();
        });
}

void PasswordResetViewModel::save()
{
    const auto &login = *m_services.texts.app()->login();
    m_passwordError = passwordFieldError(m_password, true, login);
    m_confirmationError = confirmationFieldError(m_confirmation, m_password, login);
    m_generalError.clear();
    emit changed();
    if (!isReady() || !m_passwordError.isEmpty() || !m_confirmationError.isEmpty())
        return;
    // The password goes to the calls and nowhere else: only the result codes are logged.
    const QFuture<std::string> reset = m_services.dialogs.showSpinnerWhile(
        failedOnThrow([&] { return m_services.account.resetPassword(m_code, m_password.toStdString()); }));
    whenDone(
        this, reset,
        [this](const std::string &result) {
            log().info("Password reset result: " + result);
            if (result == "SUCCESS")
                return signInWithNewPassword();
            if (result == "invalid-action-code" || result == "expired-action-code")
                return showSpent();
            if (result == "weak-password")
                m_passwordError = m_services.texts.app()->login()->weakPassword();
            else
                m_generalError = m_services.texts.coaching()->passwordReset()->failed();
            emit changed();
        },
        [this](const std::exception &error) {
            log().severe(std::string("Error setting a new password: ") + error.what());
            m_generalError = m_services.texts.coaching()->passwordReset()->failed();
            emit changed();
        });
}

void PasswordResetViewModel::signInWithNewPassword()
{
    const QFuture<std::string> signIn = m_services.dialogs.showSpinnerWhile(failedOnThrow(
        [&] { return m_services.account.login(m_email.toStdString(), m_password.toStdString()); }));
    whenDone(
        this, signIn,
        [this](const std::string &result) {
            if (result == "SUCCESS")
                return emit signedIn();
            // The password is set: the login form takes it from here.
            log().warning("Signing in after a password reset was refused: " + result);
            leaveForLogin();
        },
        [this](const std::exception &error) {
            log().severe(std::string("Error signing in after a password reset: ") + error.what());
            leaveForLogin();
        });
}

void PasswordResetViewModel::leaveForLogin()
{
    const auto &login = *m_services.texts.app()->login();
    (void)m_services.dialogs.showAlertDialog(login.somethingWentWrongPleaseTryAgainLater(), login.login());
    emit spent();
}

void PasswordResetViewModel::showSpent()
{
    const auto *texts = m_services.texts.coaching()->passwordReset();
    (void)m_services.dialogs.showAlertDialog(texts->linkSpent(), texts->linkSpentTitle());
    emit spent();
}

} // namespace movara::onboarding
