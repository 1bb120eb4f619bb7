#pragma once

#include "components/pages/onboarding/sign-in-page.view-model.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace movara::onboarding {

/// The start page that a signed-out user of the calisthenics edition sees first: the edition's photograph,
/// what the personal program offers and the way into its questionnaire. It tells the analytics once that it
/// was presented and logs when it goes.
class RavelinLandingViewModel : public SignInPageViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    /// The edition's landing bullets, in their order.
    Q_PROPERTY(QStringList bullets READ bullets CONSTANT)
    /// Read when the page is made; the page does not follow later sign-ins.
    Q_PROPERTY(bool isSignedIn READ isSignedIn CONSTANT)
public:
    explicit RavelinLandingViewModel(OnboardingServices services, QObject *parent = nullptr);
    ~RavelinLandingViewModel() override;

    QStringList bullets() const { return services().landingBullets; }
    bool isSignedIn() const { return m_isSignedIn; }

    /// The edition's program questionnaire, opened from this page.
    Q_INVOKABLE void startQuestionnaire();
    /// The general start page with its login and sign-up.
    Q_INVOKABLE void openLogin();

private:
    bool m_isSignedIn;
};

} // namespace movara::onboarding
