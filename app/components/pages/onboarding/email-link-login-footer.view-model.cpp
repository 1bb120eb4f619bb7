#include "components/pages/onboarding/email-link-login-footer.view-model.h"

#include "components/pages/onboarding/email-link-sign-in.h"
#include "components/pages/onboarding/sign-in-account.h"
#include "components/pages/onboarding/sign-in-page.view-model.h"
#include "components/shared/inputs/email-address.h"
#include "i18n/translations.generated.h"

namespace movara::onboarding {

EmailLinkLoginFooterViewModel::EmailLinkLoginFooterViewModel(OnboardingServices &services, QObject *parent)
    : QObject(parent), m_services(services),
      m_requiresAgreement(services.linkFooter.requireAgreeTerms && services.linkFooter.requireAgreeTerms()),
      m_isSignedIn(services.account.isSignedIn()), m_pastedLink(new PastedSignInLink(services, this))
{
    if (m_services.linkFooter.storedLinkEmail)
        m_emailSentTo = m_services.linkFooter.storedLinkEmail();
    if (m_services.linkFooter.watchSignIn)
        m_services.linkFooter.watchSignIn(this, [this] { refreshSignIn(); });
}

QString EmailLinkLoginFooterViewModel::sentNotice() const
{
    const auto &landing = *m_services.texts.app()->landing();
    // The address as typed; the view shows the notice as plain text.
    return landing.loginLinkSentMessage(m_emailSentTo.value_or(QStringLiteral("your email address")));
}

void EmailLinkLoginFooterViewModel::setEnteredEmail(const QString &email)
{
    if (email == m_enteredEmail)
        return;
    m_enteredEmail = email;
    emit changed();
}

bool EmailLinkLoginFooterViewModel::agreedToTerms() const
{
    const auto &footer = m_services.linkFooter;
    if (const std::optional<bool> user = footer.userAgreedToTerms ? footer.userAgreedToTerms() : std::nullopt)
        return *user;
    return footer.deviceAgreedToTerms && footer.deviceAgreedToTerms();
}

bool EmailLinkLoginFooterViewModel::agreementMissing() const
{
    const auto &footer = m_services.linkFooter;
    const std::optional<bool> user = footer.userAgreedToTerms ? footer.userAgreedToTerms() : std::nullopt;
    return user == false || !(footer.deviceAgreedToTerms && footer.deviceAgreedToTerms());
}

QString EmailLinkLoginFooterViewModel::termsText() const
{
    const auto &landing = *m_services.texts.app()->landing();
    const QString lead = m_requiresAgreement ? landing.iAgreeTo() : landing.byContinuing();
    return lead.toHtmlEscaped() + QStringLiteral("<a href=\"terms\">") + landing.termsOfService().toHtmlEscaped() +
           QStringLiteral("</a>") + landing.andThe().toHtmlEscaped() + QStringLiteral("<a href=\"privacy\">") +
           landing.privacyPolicy().toHtmlEscaped() + QStringLiteral("</a>");
}

void EmailLinkLoginFooterViewModel::setAgreed(bool agreed)
{
    if (m_services.linkFooter.setDeviceAgreedToTerms)
        m_services.linkFooter.setDeviceAgreedToTerms(agreed);
    m_showTosError = false;
    emit changed();
}

void EmailLinkLoginFooterViewModel::send()
{
    if (m_requiresAgreement && agreementMissing()) {
        m_showTosError = true;
        emit changed();
        return;
    }
    const auto &landing = *m_services.texts.app()->landing();
    const QString email = m_enteredEmail.trimmed();
    m_emailError = email.isEmpty()                ? landing.pleaseEnterYourVarescoEmailAddress()
                   : !isValidEmailAddress(email) ? landing.enterValidEmailAddress()
                                                 : QString();
    emit changed();
    if (!m_emailError.isEmpty())
        return;
    requestSignInLink(this, m_services, email, [this, email] {
        if (m_services.linkFooter.logEmailSubmitted)
            m_services.linkFooter.logEmailSubmitted();
        m_emailSentTo = email;
        m_enteredEmail.clear();
        emit changed();
    });
}

void EmailLinkLoginFooterViewModel::resend()
{
    if (m_services.linkFooter.setStoredLinkEmail)
        m_services.linkFooter.setStoredLinkEmail(std::nullopt);
    m_emailSentTo.reset();
    m_enteredEmail.clear();
    m_emailError.clear();
    m_pastedLink->clear();
    emit changed();
}

void EmailLinkLoginFooterViewModel::openTermsOfService() const
{
    openWebAddress(m_services.termsAddress);
}

void EmailLinkLoginFooterViewModel::openPrivacyPolicy() const
{
    openWebAddress(m_services.privacyAddress);
}

void EmailLinkLoginFooterViewModel::openWebAddress(const QString &address) const
{
    // Only web addresses go to the browser.
    if (m_services.openLink && SignInPageViewModel::isWebAddress(address))
        m_services.openLink(address);
}

void EmailLinkLoginFooterViewModel::startQuestionnaire() const
{
    if (m_services.startQuestionnaireFromLanding)
        m_services.startQuestionnaireFromLanding();
}

void EmailLinkLoginFooterViewModel::openPasswordLogin() const
{
    m_services.routes.push("LoginRoute", false);
}

void EmailLinkLoginFooterViewModel::refreshSignIn()
{
    const bool signedIn = m_services.account.isSignedIn();
    if (signedIn == m_isSignedIn)
        return;
    m_isSignedIn = signedIn;
    emit changed();
}

} // namespace movara::onboarding
