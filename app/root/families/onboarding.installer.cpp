// The sign-in and landing pages on the root: the account, the edition's sign-in methods and texts, the terms
// and privacy addresses of the common dialogs and the moves between the sign-in pages.
#include "api/analytics-logging.h"
#include "auto_router/client-routes.h"
#include "auto_router/stack-router.h"
#include "components/pages/onboarding/onboarding-pages.h"
#include "components/pages/onboarding/sign-in-account.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"
#include "models/services/model-services.h"
#include "models/user.model.h"
#include "root/root-context.h"
#include "root/services/app-services.h"
#include "utils/logging.h"
#include "utils/movara-app-content.h"

namespace movara {

namespace {

onboarding::OnboardingServices onboardingServices(RootContext &root, onboarding::AuthSignInAccount &signInAccount)
{
    const auto signInRoute = [](const std::string &routeName, bool shouldPop) -> PageRouteInfo {
        if (routeName == LoginRoute::kName)
            return LoginRoute(shouldPop);
        if (routeName == LandingRoute::kName)
            return LandingRoute(shouldPop);
        return SignUpRoute(shouldPop);
    };
    onboarding::SignInRoutes routes;
    routes.closeTop = [&root] { root.navigator()->pop(); };
    routes.replaceStack = [&root](const std::string &routeName) {
        root.navigator()->replaceAll({PageRouteInfo{routeName, nullptr, {}, {}, {}}});
    };
    routes.push = [&root, signInRoute](const std::string &routeName, bool shouldPop) {
        root.navigator()->push(signInRoute(routeName, shouldPop));
    };
    routes.replaceTop = [&root, signInRoute](const std::string &routeName, bool shouldPop) {
        root.navigator()->replace(signInRoute(routeName, shouldPop));
    };
    const DialogRoutes links = root.dialogRoutes();
    onboarding::OnboardingServices services{signInAccount,
                                            root.commonDialogs(),
                                            Texts::instance(),
                                            std::move(routes),
                                            {},
                                            root.app().editionGlobals.isCoachingPlatform,
                                            links.openLink,
                                            links.termsAddress,
                                            links.privacyAddress};
    services.homePageBanner = QString::fromStdString(root.app().theme.appTheme().homePageBanner);
    services.reportPresentLandingPage = &analytics::logPresentLandingPage;
    services.startQuestionnaireFromLanding = [&root] {
        root.navigator()->push(QuestionnaireRoute(std::nullopt, std::nullopt, true));
    };
    AppServices &app = root.app();
    services.linkFooter = {
        .storedLinkEmail = [&app]() -> std::optional<QString> {
            const auto &stored = app.settings.loginLinkEmail();
            return stored ? std::optional<QString>(QString::fromStdString(*stored)) : std::nullopt;
        },
        .setStoredLinkEmail = [&app](const std::optional<QString> &email) {
            (void)app.settings.setLoginLinkEmail(email ? std::optional<std::string>(email->toStdString()) : std::nullopt);
        },
        .requireAgreeTerms = [] { return services::requireAgreeTerms(); },
        .userAgreedToTerms = [&app]() -> std::optional<bool> {
            const std::optional<User> &user = app.auth().user();
            return user ? user->agreedToTerms : std::nullopt;
        },
        .deviceAgreedToTerms = [&app] { return app.settings.agreedToTerms(); },
        .setDeviceAgreedToTerms = [&app](bool agreed) { (void)app.settings.setAgreedToTerms(agreed); },
        .logEmailSubmitted = &analytics::logEmailSubmitted,
        .watchSignIn = [&app](QObject *receiver, std::function<void()> changed) {
            QObject::connect(&app.auth(), &AuthState::uidChanged, receiver, changed);
        },
    };
    const EditionGlobals &globals = root.app().editionGlobals;
    const PartnerOnboardingContent partner =
        getPartnerOnboardingContent(globals.movaraAppId.isSet() ? globals.movaraAppId() : MovaraAppId::MOVARA);
    services.partnerLearnMoreAddress = QString::fromStdString(partner.learnMoreAddress);
    services.partnerExerciseImage = QString::fromStdString(partner.exerciseImage);
    // Read when a page shows them: the pages are installed before the language's texts are loaded.
    services.landingBullets = [&globals] {
        QStringList bullets;
        for (const std::string &bullet :
             getMovaraProgramValues(globals.movaraAppId.isSet() ? globals.movaraAppId() : MovaraAppId::MOVARA).landingBullets)
            bullets.append(QString::fromStdString(bullet));
        return bullets;
    };
    const EditionConfig &edition = root.app().editionConfig;
    try {
        services.authMethods = edition.AUTH_METHODS();
        services.allowSkipLogin = edition.ALLOW_SKIP_LOGIN();
    } catch (const std::exception &error) {
        // Before the edition is configured the pages offer e-mail only and no skipping.
        log().warning(std::string("The sign-in methods are not set: ") + error.what());
    }
    return services;
}

} // namespace

void installOnboardingPages(PageCatalog &catalog, RootContext &root)
{
    auto &signInAccount = root.keep(std::make_unique<onboarding::AuthSignInAccount>(root.app().auth()));
    onboarding::addOnboardingPages(catalog, [&root, &signInAccount] { return onboardingServices(root, signInAccount); });
}

} // namespace movara
