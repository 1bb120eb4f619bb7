#include "components/pages/onboarding/movara-landing-page.view-model.h"

#include "components/pages/onboarding/email-link-sign-in.h"
#include "components/pages/onboarding/forgot-password.h"
#include "components/pages/onboarding/sign-in-account.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/inputs/email-address.h"
#include "components/shared/layout/breakpoints.h"
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QVariantMap>

#include <utility>

namespace movara::onboarding {

MovaraLandingViewModel::MovaraLandingViewModel(OnboardingServices services, bool initialSignup, QObject *parent)
    : SignInPageViewModel(std::move(services), parent), m_view(initialSignup ? View::Signup : View::Chooser)
{
    OnboardingServices &s = this->services();
    m_loginForm = new LoginFormViewModel({s.account, s.dialogs, s.texts, s.singleShot}, false, this);
    m_signup = new EmailSignupViewModel({s.account, s.dialogs, s.texts, s.singleShot}, s.isCoachingPlatform, this);
    connect(m_loginForm, &LoginFormViewModel::signedIn, this, &MovaraLandingViewModel::complete);
    connect(m_signup, &EmailSignupViewModel::succeeded, this, &MovaraLandingViewModel::complete);
    m_firstFrame = new NextFrameWait(this);
    connect(m_firstFrame, &NextFrameWait::windowChanged, this, &MovaraLandingViewModel::windowChanged);
    connect(m_firstFrame, &NextFrameWait::passedChanged, this, &MovaraLandingViewModel::drawnChanged);
    m_pastedLink = new PastedSignInLink(s, this);
    connect(m_pastedLink, &PastedSignInLink::changed, this, &MovaraLandingViewModel::signInLinkChanged);
    m_pastedLink->takePasswordResets([this](const std::string &code) { openPasswordReset(code); });
    // The bullets are read anew in the language just chosen.
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this, &MovaraLandingViewModel::textsChanged);
}

QVariantList MovaraLandingViewModel::featureBullets() const
{
    const auto bullet = [](const char *icon, const QString &text) {
        return QVariantMap{{QStringLiteral("icon"), QString::fromLatin1(icon)}, {QStringLiteral("text"), text}};
    };
    const auto *landing = Texts::instance().app()->landing();
    return {bullet("fitness_center", landing->interactiveWorkoutsBullet()),
            bullet("videocam", landing->videoSubmissionBullet()),
            bullet("insights", landing->progressTrackingBullet())};
}

void MovaraLandingViewModel::goBack()
{
    setView(View::Chooser);
    if (m_passwordReset)
        m_passwordReset->deleteLater();
    m_loginForm->clearErrors();
    m_pastedLink->clear();
}

void MovaraLandingViewModel::openPasswordReset(const std::string &code)
{
    if (m_passwordReset)
        m_passwordReset->deleteLater();
    m_passwordReset = new PasswordResetViewModel(services(), code, this);
    connect(m_passwordReset, &PasswordResetViewModel::signedIn, this, &MovaraLandingViewModel::complete);
    connect(m_passwordReset, &PasswordResetViewModel::spent, this, [this] { setView(View::Login); });
    m_view = View::ResetPassword;
    emit viewChanged();
    m_passwordReset->check();
}

void MovaraLandingViewModel::askForLoginLink()
{
    OnboardingServices &s = services();
    const auto *texts = s.texts.coaching()->signInLink();
    whenDone(
        this, askForEmailAddress(s.dialogs, s.texts, {texts->askForLink(), texts->askForLinkMessage(), texts->sendLink()}),
        [this](const std::optional<QString> &email) {
            if (email)
                requestLoginLink(*email);
        },
        [](const std::exception &) {});
}

void MovaraLandingViewModel::requestLoginLink(const QString &email)
{
    OnboardingServices &s = services();
    if (!isValidEmailAddress(email)) {
        const auto &landing = *s.texts.app()->landing();
        (void)s.dialogs.showAlertDialog(landing.enterValidEmailAddress(), landing.invalidEmailAddress());
        return;
    }
    requestSignInLink(this, s, email, [this, email] {
        const auto *texts = services().texts.coaching()->signInLink();
        (void)services().dialogs.showAlertDialog(texts->linkSentMessage(email), texts->linkSent());
    });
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
    routeSignedInHome(this, s.account, s.dialogs, s.routes);
}

} // namespace movara::onboarding
