#include "components/pages/onboarding/sign-in-validators.h"

#include "i18n/translations.generated.h"

#include <QRegularExpression>

namespace movara::onboarding {

namespace {

constexpr int kMinUsernameLength = 3;
constexpr int kMinPasswordLength = 6;

const QRegularExpression &emailGrammar()
{
    static const QRegularExpression grammar(QStringLiteral(
        "^[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?"
        "(?:\\.[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)*$"));
    return grammar;
}

} // namespace

bool isValidEmailAddress(const QString &address)
{
    return emailGrammar().match(address).hasMatch();
}

QString emailFieldError(const QString &email, const TranslationsAppLoginEn &texts)
{
    if (email.isEmpty())
        return texts.fieldRequired();
    return isValidEmailAddress(email) ? QString() : texts.invalidEmail();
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
