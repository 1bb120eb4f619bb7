#include "components/pages/onboarding/sign-in-form.h"

#include "i18n/translations.generated.h"

#include <QPointer>
#include <QTimer>

namespace movara::onboarding {

const TranslationsAppLoginEn &FormServices::texts() const
{
    return *tree.app()->login();
}

SignInForm::SignInForm(SingleShot singleShot, QObject *parent) : QObject(parent), m_singleShot(std::move(singleShot))
{
    if (!m_singleShot)
        m_singleShot = [](std::chrono::milliseconds delay, std::function<void()> callback) {
            QTimer::singleShot(delay, std::move(callback));
        };
}

void SignInForm::clearErrors()
{
    setErrors({});
}

void SignInForm::setErrors(const SignInErrors &errors)
{
    if (errors == m_errors)
        return;
    m_errors = errors;
    emit errorsChanged();
}

void SignInForm::startAttempt(std::function<void()> attempt)
{
    clearErrors();
    m_singleShot(kClearedErrorsPause, [self = QPointer<SignInForm>(this), attempt = std::move(attempt)] {
        if (self)
            attempt();
    });
}

} // namespace movara::onboarding
