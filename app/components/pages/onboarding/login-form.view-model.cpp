#include "components/pages/onboarding/login-form.view-model.h"

#include "components/pages/onboarding/sign-in-account.h"
#include "components/pages/onboarding/sign-in-validators.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

namespace movara::onboarding {

LoginFormViewModel::LoginFormViewModel(FormServices services, bool logsRefusedForm, QObject *parent)
    : SignInForm(services.singleShot, parent), m_services(std::move(services)), m_logsRefusedForm(logsRefusedForm)
{
}

void LoginFormViewModel::setEmail(const QString &email)
{
    if (email == m_email)
        return;
    m_email = email;
    emit fieldsChanged();
}

void LoginFormViewModel::setPassword(const QString &password)
{
    if (password == m_password)
        return;
    m_password = password;
    emit fieldsChanged();
}

void LoginFormViewModel::signIn()
{
    startAttempt([this] {
        if (!checkFields()) {
            if (m_logsRefusedForm)
                log().warning("validation failed");
            return;
        }
        login();
    });
}

bool LoginFormViewModel::checkFields()
{
    m_checks = {emailFieldError(m_email, m_services.texts()), passwordFieldError(m_password, false, m_services.texts()), {}};
    emit errorsChanged();
    return m_checks.email.isEmpty() && m_checks.password.isEmpty();
}

void LoginFormViewModel::login()
{
    // The password goes to the call and nowhere else: only the result code is logged.
    auto result = m_services.dialogs.showSpinnerWhile(m_services.account.login(m_email.toStdString(), m_password.toStdString()));
    whenDone(
        this, result,
        [this](const std::string &code) {
            log().info("Login result: " + code);
            if (code == "SUCCESS")
                emit signedIn();
            else
                setErrors(loginResultErrors(code, m_services.texts()));
        },
        // A call that fails instead of answering must not leave the person without a word: the spinner has
        // closed with it, and the form says that something went wrong.
        [this](const std::exception &error) {
            log().severe(std::string("Login failed: ") + error.what());
            setErrors({{}, {}, m_services.texts().somethingWentWrongPleaseTryAgainLater()});
        });
}

} // namespace movara::onboarding
