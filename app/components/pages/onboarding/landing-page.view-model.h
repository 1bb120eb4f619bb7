#pragma once

#include "components/pages/onboarding/auth-provider-buttons.view-model.h"
#include "components/pages/onboarding/email-link-login-footer.view-model.h"
#include "components/pages/onboarding/sign-in-page.view-model.h"

namespace movara::onboarding {

/// The start page of the client editions: the banner, the ways to log in or sign up, the edition's
/// providers, going on without an account where the edition allows it, and the sign-in link by e-mail where
/// the edition offers it. Every way in ends in `onSignupOrLoginSuccess` with the page's `shouldPop`.
class LandingViewModel : public SignInPageViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(bool hasAuthProviders READ hasAuthProviders CONSTANT)
    Q_PROPERTY(bool allowSkipLogin READ allowSkipLogin CONSTANT)
    Q_PROPERTY(bool showsEmailLinkFooter READ showsEmailLinkFooter CONSTANT)
    Q_PROPERTY(movara::onboarding::AuthProviderButtonsViewModel *providers READ providers CONSTANT)
    Q_PROPERTY(movara::onboarding::EmailLinkLoginFooterViewModel *linkFooter READ linkFooter CONSTANT)
public:
    LandingViewModel(OnboardingServices services, bool shouldPop, QObject *parent = nullptr);

    bool hasAuthProviders() const { return m_providers->showsApple() || m_providers->showsGoogle(); }
    bool allowSkipLogin() const;
    bool showsEmailLinkFooter() const;
    AuthProviderButtonsViewModel *providers() const { return m_providers; }
    EmailLinkLoginFooterViewModel *linkFooter() const { return m_linkFooter; }

    /// Opens the login or the sign-up page above this one; they inherit `shouldPop`.
    Q_INVOKABLE void openLogin();
    Q_INVOKABLE void openSignUp();
    /// Goes on without an account: a dialog closes, otherwise the client home becomes the whole stack.
    Q_INVOKABLE void skip();
private:
    bool m_shouldPop;
    AuthProviderButtonsViewModel *m_providers;
    EmailLinkLoginFooterViewModel *m_linkFooter;
};

} // namespace movara::onboarding
