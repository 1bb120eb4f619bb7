#include "components/pages/onboarding/email-signup.view-model.h"

#include "components/pages/onboarding/sign-in-account.h"
#include "components/pages/onboarding/sign-in-validators.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

#include <QPromise>

namespace movara::onboarding {

EmailSignupViewModel::EmailSignupViewModel(FormServices services, bool isCoachingPlatform, QObject *parent)
    : SignInForm(services.singleShot, parent), m_services(std::move(services)), m_isCoachingPlatform(isCoachingPlatform)
{
}

void EmailSignupViewModel::setField(QString &field, const QString &value)
{
    if (field == value)
        return;
    field = value;
    emit fieldsChanged();
}

bool EmailSignupViewModel::checkFields()
{
    const auto &texts = m_services.texts();
    m_emailCheck = emailFieldError(m_email, texts);
    m_usernameCheck = usernameFieldError(m_username, texts);
    m_passwordCheck = passwordFieldError(m_password, true, texts);
    m_confirmationCheck = confirmationFieldError(m_confirmPassword, m_password, texts);
    emit errorsChanged();
    return m_emailCheck.isEmpty() && m_usernameCheck.isEmpty() && m_passwordCheck.isEmpty() && m_confirmationCheck.isEmpty();
}

QFuture<bool> EmailSignupViewModel::onSignUp()
{
    auto result = std::make_shared<QPromise<bool>>();
    result->start();
    startAttempt([this, result] {
        if (!checkFields()) {
            log().warning("validation failed");
            result->addResult(false);
            result->finish();
            return;
        }
        auto signUp = m_services.dialogs.showSpinnerWhile(m_services.account.signUpEmail(
            m_email.toStdString(), m_password.toStdString(), m_username.toStdString(), m_optingEmailUpdates));
        whenDone(
            this, signUp,
            [this, result] {
                emit succeeded();
                result->addResult(true);
                result->finish();
            },
            [this, result](const std::exception &failure) { showFailure(failure, *result); });
    });
    return result->future();
}

void EmailSignupViewModel::showFailure(const std::exception &failure, QPromise<bool> &result)
{
    log().severe(std::string("Error signing up: ") + failure.what());
    if (const auto code = signUpFailureCode(failure)) {
        setErrors(signUpErrors(signUpFailureOf(failure), *code, m_services.texts()));
        result.addResult(false);
        result.finish();
        return;
    }
    const QString what = QString::fromUtf8(failure.what());
    (void)m_services.dialogs.showErrorDialog(what, m_services.texts().somethingWentWrongPleaseTryAgainLater());
    result.setException(std::make_exception_ptr(std::runtime_error(failure.what())));
    result.finish();
}

void EmailSignupViewModel::chooseClient()
{
    const auto &landing = *m_services.tree.app()->landing();
    (void)m_services.dialogs.showAlertDialog(landing.clientSignUpMessage(), landing.clientSignUpTitle());
}

} // namespace movara::onboarding
