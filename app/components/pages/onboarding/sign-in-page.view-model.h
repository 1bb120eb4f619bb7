#pragma once

#include "components/pages/onboarding/onboarding-services.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace movara::onboarding {

/// What every sign-in page offers besides its form: the terms and privacy links and the forgot-password
/// dialog. The links open only web addresses.
class SignInPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(bool isCoachingPlatform READ isCoachingPlatform CONSTANT)
public:
    explicit SignInPageViewModel(OnboardingServices services, QObject *parent = nullptr);

    bool isCoachingPlatform() const { return m_services.isCoachingPlatform; }
    Q_INVOKABLE void openTerms() const { openWebAddress(m_services.termsAddress); }
    Q_INVOKABLE void openPrivacyPolicy() const { openWebAddress(m_services.privacyAddress); }
    Q_INVOKABLE void forgotPassword();

    /// Whether an address may be handed to the browser: http and https only.
    static bool isWebAddress(const QString &address);

protected:
    OnboardingServices &services() { return m_services; }

private:
    void openWebAddress(const QString &address) const;

    OnboardingServices m_services;
};

} // namespace movara::onboarding
