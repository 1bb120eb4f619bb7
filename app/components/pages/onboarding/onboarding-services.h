#pragma once

#include "components/pages/onboarding/sign-in-completion.h"
#include "components/pages/onboarding/sign-in-form.h"

#include "utils/assets.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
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
    /// What the edition's personal program offers, as its landing page lists it, in the current language.
    std::function<QStringList()> landingBullets;
    /// Opens the edition's program questionnaire from a start page.
    std::function<void()> startQuestionnaireFromLanding;
    /// The partner's page about its programme, and the image of the programme's exercises (a path below
    /// "assets/" or a web address); both from the edition's content.
    QString partnerLearnMoreAddress;
    QString partnerExerciseImage;

    /// What the sign-in link footer keeps on the device and reads of the terms agreement.
    struct LinkFooter {
        /// The address the last link went to ("LOGIN_LINK_EMAIL"); none forgets it.
        std::function<std::optional<QString>()> storedLinkEmail;
        std::function<void(const std::optional<QString> &email)> setStoredLinkEmail;
        /// The edition asks for the terms agreement ("REQUIRE_AGREE_TERMS").
        std::function<bool()> requireAgreeTerms;
        /// The loaded user record's agreement; none without a record or a value.
        std::function<std::optional<bool>()> userAgreedToTerms;
        /// The device's agreement ("AGREED_TO_TERMS").
        std::function<bool()> deviceAgreedToTerms;
        std::function<void(bool agreed)> setDeviceAgreedToTerms;
        /// The analytics event "Email Submitted"; not awaited.
        std::function<void()> logEmailSubmitted;
        /// Calls `changed` on every change of the signed-in user for as long as the receiver lives.
        std::function<void(QObject *receiver, std::function<void()> changed)> watchSignIn;
    };
    LinkFooter linkFooter;
};

} // namespace onboarding
} // namespace movara
