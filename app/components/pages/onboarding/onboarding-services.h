#pragma once

#include "components/pages/onboarding/sign-in-completion.h"
#include "components/pages/onboarding/sign-in-form.h"

#include "utils/assets.h"

#include <QString>

#include <functional>
#include <vector>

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
    /// The edition's sign-in methods and whether a person may go on without an account.
    std::vector<AUTH_METHOD> authMethods{AUTH_METHOD::EMAIL};
    bool allowSkipLogin = false;
    /// The theme's home banner: a path below "assets/", or a web address.
    QString homePageBanner;
    /// Reports that a landing page was presented.
    std::function<void()> reportPresentLandingPage;
    /// The partner's page about its programme, and the image of the programme's exercises (a path below
    /// "assets/" or a web address); both from the edition's content.
    QString partnerLearnMoreAddress;
    QString partnerExerciseImage;
};

} // namespace onboarding
} // namespace movara
