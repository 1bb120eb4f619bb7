#include "components/pages/onboarding/movara-landing-page.view-model.h"

#include "components/pages/onboarding/sign-in-account.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/layout/breakpoints.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

#include <QVariantMap>

namespace movara::onboarding {

MovaraLandingViewModel::MovaraLandingViewModel(OnboardingServices services, bool initialSignup, QObject *parent)
    : SignInPageViewModel(std::move(services), parent), m_view(initialSignup ? View::Signup : View::Chooser)
{
    OnboardingServices &s = this->services();
    const auto &login = *s.texts.app()->login();
    m_loginForm = new LoginFormViewModel({s.account, s.dialogs, login, s.singleShot}, false, this);
    m_signup = new EmailSignupViewModel({s.account, s.dialogs, login, s.singleShot}, s.isCoachingPlatform, this);
    connect(m_loginForm, &LoginFormViewModel::signedIn, this, &MovaraLandingViewModel::complete);
    connect(m_signup, &EmailSignupViewModel::succeeded, this, &MovaraLandingViewModel::complete);
}

QVariantList MovaraLandingViewModel::featureBullets() const
{
    const auto bullet = [](const char *icon, const char *text) {
        return QVariantMap{{QStringLiteral("icon"), QString::fromLatin1(icon)}, {QStringLiteral("text"), QString::fromUtf8(text)}};
    };
    return {bullet("fitness_center", "Interactive workouts with video guidance"),
            bullet("videocam", "Video submission & form review"),
            bullet("insights", "Detailed progress tracking & statistics")};
}

void MovaraLandingViewModel::goBack()
{
    setView(View::Chooser);
    m_loginForm->clearErrors();
}

bool MovaraLandingViewModel::isSmallLayout(qreal width)
{
    return breakpoints::isSmallScreen(width);
}

void MovaraLandingViewModel::setView(View view)
{
    if (view == m_view)
        return;
    m_view = view;
    emit viewChanged();
}

void MovaraLandingViewModel::complete()
{
    OnboardingServices &s = services();
    const auto routeHome = [routes = s.routes](const std::optional<User> &user) {
        routes.replaceStack(signedInHomeRoute(user));
    };
    if (!s.account.isSignedIn() || s.account.user()) {
        routeHome(s.account.user());
        return;
    }
    whenDone(this, s.dialogs.showSpinnerWhile(s.account.getCurrentUser()), routeHome,
             // Without its document the user still has an account: the client home is the safe way in.
             [routeHome](const std::exception &error) {
                 log().severe(std::string("The user document could not be loaded after sign-in: ") + error.what());
                 routeHome(std::nullopt);
             });
}

} // namespace movara::onboarding
