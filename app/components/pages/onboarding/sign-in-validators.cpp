#include "components/pages/onboarding/sign-in-validators.h"

#include "components/shared/inputs/email-address.h"
#include "i18n/translations.generated.h"

namespace movara::onboarding {

namespace {

constexpr int kMinUsernameLength = 3;
constexpr int kMinPasswordLength = 6;

} // namespace

QString emailFieldError(const QString &email, const TranslationsAppLoginEn &texts)
{
    if (email.isEmpty())
        return texts.fieldRequired();
    return movara::isValidEmailAddress(email) ? QString() : texts.invalidEmail();
}

QString usernameFieldError(const QString &username, const TranslationsAppLoginEn &texts)
{
    if (username.isEmpty())
        return texts.fieldRequired();
    return username.size() < kMinUsernameLength ? texts.usernameTooShort() : QString();
}

QString passwordFieldError(const QString &password, bool newPassword, const TranslationsAppLoginEn &texts)
{
    if (password.isEmpty())
        return texts.fieldRequired();
    return newPassword && password.size() < kMinPasswordLength ? texts.passwordTooShort() : QString();
}

QString confirmationFieldError(const QString &confirmation, const QString &password, const TranslationsAppLoginEn &texts)
{
    return confirmation == password ? QString() : texts.mustMatchPassword();
}

} // namespace movara::onboarding
