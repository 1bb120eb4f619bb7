#pragma once

#include "components/pages/onboarding/sign-in-completion.h"
#include "components/pages/onboarding/sign-in-form.h"

#include <QString>

#include <functional>

namespace movara {

class CommonDialogs;
class Texts;

namespace onboarding {

class ISignInAccount;

/// What the sign-in pages are made with.
struct OnboardingServices {
    ISignInAccount &account;
    CommonDialogs &dialogs;
    Texts &texts;
    SignInRoutes routes;
    SingleShot singleShot;
    bool isCoachingPlatform = false;
    /// Opens a web address in the browser; the terms and the privacy policy of the edition.
    std::function<void(const QString &address)> openLink;
    QString termsAddress;
    QString privacyAddress;
};

} // namespace onboarding
} // namespace movara
