#include "components/pages/onboarding/ravelin-landing-page.view-model.h"

#include "components/pages/onboarding/sign-in-account.h"
#include "i18n/locale-settings.h"
#include "utils/logging.h"

namespace movara::onboarding {

RavelinLandingViewModel::RavelinLandingViewModel(OnboardingServices services, QObject *parent)
    : SignInPageViewModel(std::move(services), parent), m_isSignedIn(this->services().account.isSignedIn())
{
    if (this->services().reportPresentLandingPage)
        this->services().reportPresentLandingPage();
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this, &RavelinLandingViewModel::bulletsChanged);
}

RavelinLandingViewModel::~RavelinLandingViewModel()
{
    log().info("RavelinLandingPage disposed");
}

void RavelinLandingViewModel::startQuestionnaire()
{
    if (services().startQuestionnaireFromLanding)
        services().startQuestionnaireFromLanding();
}

void RavelinLandingViewModel::openLogin()
{
    services().routes.push("LandingRoute", false);
}

} // namespace movara::onboarding
