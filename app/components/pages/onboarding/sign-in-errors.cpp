#include "components/pages/onboarding/sign-in-errors.h"

#include "i18n/translations.generated.h"
#include "sdk/auth-client.h"
#include "sdk/functions-client.h"

namespace movara::onboarding {

SignInErrors loginResultErrors(const std::string &result, const TranslationsAppLoginEn &texts)
{
    if (result == "SUCCESS")
        return {};
    if (result == "wrong-password" || result == "invalid-credential")
        return {{}, texts.wrongPasswordOrEmail(), {}};
    if (result == "user-not-found")
        return {texts.emailNotFound(), {}, {}};
    return {{}, {}, texts.somethingWentWrongPleaseTryAgainLater()};
}

SignUpFailure signUpFailureOf(const std::exception &failure)
{
    if (dynamic_cast<const AuthException *>(&failure))
        return SignUpFailure::accounts;
    if (dynamic_cast<const FunctionsException *>(&failure))
        return SignUpFailure::functions;
    return SignUpFailure::other;
}

std::optional<std::string> signUpFailureCode(const std::exception &failure)
{
    if (signUpFailureOf(failure) == SignUpFailure::other)
        return std::nullopt;
    return static_cast<const embedding::PlatformException &>(failure).code();
}

SignInErrors signUpErrors(SignUpFailure family, const std::string &code, const TranslationsAppLoginEn &texts)
{
    const bool addressTaken =
        code == "email-already-in-use" || (family == SignUpFailure::functions && code == "already-exists");
    if (addressTaken)
        return {texts.emailAlreadyInUse(), {}, {}};
    if (code == "weak-password")
        return {{}, texts.weakPassword(), {}};
    return {{}, {}, texts.somethingWentWrongPleaseTryAgainLater()};
}

} // namespace movara::onboarding
