#include "components/pages/onboarding/onboarding-pages.h"

#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"
#include "components/pages/onboarding/email-link-sign-in.h"
#include "components/pages/onboarding/jory5-onboarding-page.view-model.h"
#include "components/pages/onboarding/landing-page.view-model.h"
#include "components/pages/onboarding/login-page.view-model.h"
#include "components/pages/onboarding/movara-landing-page.view-model.h"
#include "components/pages/onboarding/password-reset.view-model.h"
#include "components/pages/onboarding/ravelin-landing-page.view-model.h"

namespace movara::onboarding {

namespace {

QUrl onboardingPageUrl(const char *file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/Onboarding/") + QLatin1String(file));
}

PageSpec onboardingPage(const QUrl &url, QObject *model)
{
    return PageSpec{url, {{QStringLiteral("model"), QVariant::fromValue(model)}}};
}

PageSpec onboardingPage(const char *file, QObject *model)
{
    return onboardingPage(onboardingPageUrl(file), model);
}

/// The edition's landing page; `withModel` gets its view model before the page is shown.
PageSpec landingPage(OnboardingServices made, const LandingRouteArgs &args,
                     const std::function<void(QObject *model)> &withModel = {})
{
    // The coaching platform starts on its product page, where `shouldPop` plays no part.
    const bool product = made.isCoachingPlatform;
    QObject *model = product ? static_cast<QObject *>(new MovaraLandingViewModel(made, args.initialSignup))
                             : new LandingViewModel(made, args.shouldPop);
    if (withModel)
        withModel(model);
    return onboardingPage(landingPageUrl(product), model);
}

/// The product landing page shows the form in its own pane; the client editions' landing pages have no
/// panes, so there it is a page of its own that leads home or to the login.
PageSpec passwordResetPage(OnboardingServices made, const std::string &code)
{
    if (made.isCoachingPlatform)
        return landingPage(made, LandingRouteArgs{}, [&](QObject *model) {
            static_cast<MovaraLandingViewModel *>(model)->openPasswordReset(code);
        });
    auto *model = new PasswordResetViewModel(made, code);
    QObject::connect(model, &PasswordResetViewModel::signedIn, model,
                     [model, made] { routeSignedInHome(model, made.account, made.dialogs, made.routes); });
    const auto toLogin = [made] { made.routes.replaceTop("LoginRoute", false); };
    QObject::connect(model, &PasswordResetViewModel::spent, model, toLogin);
    QObject::connect(model, &PasswordResetViewModel::cancelled, model, toLogin);
    model->check();
    return onboardingPage("PasswordResetPage.qml", model);
}

} // namespace

QUrl landingPageUrl(bool coachingPlatform)
{
    return onboardingPageUrl(coachingPlatform ? "MovaraLandingPage.qml" : "LandingPage.qml");
}

void addOnboardingPages(PageCatalog &catalog, std::function<OnboardingServices()> services)
{
    catalog.add({"LandingRoute", [services](const RouteData &data) {
                     // Opened by its path, the page reads the sign-up request from the query and is not on top.
                     return landingPage(services(), *data.argsAs<LandingRouteArgs>(&LandingRouteArgs::fromPath));
                 }});
    // A sign-in link opened from outside completes its sign-in over the landing page, where a spent link
    // leaves the user to ask for another. A password reset link opens the form for the new password.
    catalog.add({"EmailLinkSignInRoute", [services](const RouteData &data) {
                     OnboardingServices made = services();
                     if (const auto code = passwordResetCode(data.queryParams))
                         return passwordResetPage(made, *code);
                     return landingPage(made, LandingRouteArgs{}, [&](QObject *model) {
                         (new EmailLinkSignIn(made, data.queryParams, model))->start();
                     });
                 }});
    catalog.add({RavelinLandingRoute::kName, [services](const RouteData &) {
                     return onboardingPage("RavelinLandingPage.qml", new RavelinLandingViewModel(services()));
                 }});
    catalog.add({"LoginRoute", [services](const RouteData &data) {
                     const auto args = data.argsAs<LoginRouteArgs>(&LoginRouteArgs::fromPath);
                     return onboardingPage("LoginPage.qml", new LoginPageViewModel(services(), args->shouldPop));
                 }});
    catalog.add({Jory5OnboardingRoute::kName, [services](const RouteData &) {
                     OnboardingServices made = services();
                     return onboardingPage("Jory5OnboardingPage.qml",
                                           new Jory5OnboardingViewModel({.routes = made.routes,
                                                                         .openLink = made.openLink,
                                                                         .reportPresentLandingPage = made.reportPresentLandingPage,
                                                                         .homePageBanner = made.homePageBanner,
                                                                         .learnMoreAddress = made.partnerLearnMoreAddress,
                                                                         .exerciseImage = made.partnerExerciseImage}));
                 }});
    catalog.add({"SignUpRoute", [services](const RouteData &data) {
                     const auto args = data.argsAs<SignUpRouteArgs>(&SignUpRouteArgs::fromPath);
                     return onboardingPage("SignUpPage.qml", new SignUpPageViewModel(services(), args->shouldPop));
                 }});
}

} // namespace movara::onboarding
