#pragma once

#include <QString>

#include <exception>
#include <optional>
#include <string>

namespace movara {

class TranslationsAppLoginEn;

namespace onboarding {

/// The three error texts of a sign-in or sign-up form: the error lines of the e-mail and password fields
/// and the line under the form. Empty texts are not shown.
struct SignInErrors {
    QString email;
    QString password;
    QString general;

    bool operator==(const SignInErrors &) const = default;
};

/// What a login's result text marks: a wrong password or unknown account the password field (local accounts
/// answer both as "invalid-credential"), an unknown address the e-mail field, anything else the general line.
/// "SUCCESS" marks nothing.
SignInErrors loginResultErrors(const std::string &result, const TranslationsAppLoginEn &texts);

/// Where a failed sign-up came from: its code means something different in each family.
enum class SignUpFailure { accounts, functions, other };

SignUpFailure signUpFailureOf(const std::exception &failure);
/// The code of a failure of the accounts service or the server functions; none for any other failure.
std::optional<std::string> signUpFailureCode(const std::exception &failure);

/// The text a coded sign-up failure shows. Only a server function's "already-exists" names a taken address;
/// the accounts service's own "already-exists" is not about the address.
SignInErrors signUpErrors(SignUpFailure family, const std::string &code, const TranslationsAppLoginEn &texts);

} // namespace onboarding
} // namespace movara
