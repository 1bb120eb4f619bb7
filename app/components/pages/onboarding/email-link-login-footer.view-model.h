#pragma once

#include "components/pages/onboarding/onboarding-services.h"
#include "components/pages/onboarding/pasted-sign-in-link.view-model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace movara::onboarding {

/// The sign-in by e-mail link at the foot of a start page: the terms agreement where the edition asks for it,
/// the address and the request for the link, then the notice that the link went out until the user signs in
/// or asks to use another address. The address the link went to stays on the device, so that the notice is
/// shown again after a restart; a signed-in user sees the landing footer instead.
class EmailLinkLoginFooterViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its landing page")
    Q_PROPERTY(bool isSignedIn READ isSignedIn NOTIFY changed)
    /// The notice is shown instead of the request form.
    Q_PROPERTY(bool showsSentNotice READ showsSentNotice NOTIFY changed)
    Q_PROPERTY(QString sentNotice READ sentNotice NOTIFY changed)
    Q_PROPERTY(QString enteredEmail READ enteredEmail WRITE setEnteredEmail NOTIFY changed)
    Q_PROPERTY(QString emailError READ emailError NOTIFY changed)
    Q_PROPERTY(bool requiresAgreement READ requiresAgreement CONSTANT)
    Q_PROPERTY(bool agreedToTerms READ agreedToTerms NOTIFY changed)
    Q_PROPERTY(bool showTosError READ showTosError NOTIFY changed)
    /// The terms line as styled text, the links named "terms" and "privacy".
    Q_PROPERTY(QString termsText READ termsText CONSTANT)
    /// The link from the mail, pasted once it went out: a desktop without a handler for the App's links
    /// cannot open it into the App itself.
    Q_PROPERTY(movara::onboarding::PastedSignInLink *pastedLink READ pastedLink CONSTANT)
public:
    EmailLinkLoginFooterViewModel(OnboardingServices &services, QObject *parent = nullptr);

    bool isSignedIn() const { return m_isSignedIn; }
    bool showsSentNotice() const { return !m_isSignedIn && m_emailSentTo.has_value(); }
    QString sentNotice() const;
    QString enteredEmail() const { return m_enteredEmail; }
    void setEnteredEmail(const QString &email);
    QString emailError() const { return m_emailError; }
    bool requiresAgreement() const { return m_requiresAgreement; }
    bool agreedToTerms() const;
    bool showTosError() const { return m_showTosError; }
    QString termsText() const;
    PastedSignInLink *pastedLink() const { return m_pastedLink; }

    /// The agreement box: stores the new value on the device and hides the terms message.
    Q_INVOKABLE void setAgreed(bool agreed);
    /// Checks the agreement and the address, then has the link sent behind the progress dialog.
    Q_INVOKABLE void send();
    /// Forgets the address the link went to and shows the empty form again.
    Q_INVOKABLE void resend();
    Q_INVOKABLE void openTermsOfService() const;
    Q_INVOKABLE void openPrivacyPolicy() const;
    /// The login with a password, as a page of its own.
    Q_INVOKABLE void openPasswordLogin() const;
    /// The landing footer's way into the program questionnaire, for a signed-in user.
    Q_INVOKABLE void startQuestionnaire() const;
    /// Reads the sign-in state again, on each change of the signed-in user.
    Q_INVOKABLE void refreshSignIn();

signals:
    void changed();

private:
    bool agreementMissing() const;
    void openWebAddress(const QString &address) const;

    OnboardingServices &m_services;
    const bool m_requiresAgreement;
    bool m_isSignedIn = false;
    std::optional<QString> m_emailSentTo;
    QString m_enteredEmail;
    QString m_emailError;
    bool m_showTosError = false;
    PastedSignInLink *m_pastedLink;
};

} // namespace movara::onboarding
