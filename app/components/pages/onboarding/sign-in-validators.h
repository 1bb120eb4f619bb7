#pragma once

#include <QString>

namespace movara {

class TranslationsAppLoginEn;

namespace onboarding {

/// The error line of each sign-in field: the message of the first validator the value fails, empty when it
/// passes them all. Fields validate only when the form is saved, never while typing.
QString emailFieldError(const QString &email, const TranslationsAppLoginEn &texts);
/// The sign-up form asks for at least three characters; the login form only for a password.
QString usernameFieldError(const QString &username, const TranslationsAppLoginEn &texts);
QString passwordFieldError(const QString &password, bool newPassword, const TranslationsAppLoginEn &texts);
/// The confirmation has no required check of its own: it must equal the password as it is now.
QString confirmationFieldError(const QString &confirmation, const QString &password, const TranslationsAppLoginEn &texts);

} // namespace onboarding
} // namespace movara
