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
    /// The edition's landing bullets, in their order, in the language of the moment: the start page can be made
    /// before the texts of the language chosen are loaded.
    Q_PROPERTY(QStringList bullets READ bullets NOTIFY bulletsChanged)
    /// Read when the page is made; the page does not follow later sign-ins.
    Q_PROPERTY(bool isSignedIn READ isSignedIn CONSTANT)
public:
    explicit RavelinLandingViewModel(OnboardingServices services, QObject *parent = nullptr);
    ~RavelinLandingViewModel() override;

    QStringList bullets() const { return services().landingBullets ? services().landingBullets() : QStringList(); }
    bool isSignedIn() const { return m_isSignedIn; }

    /// The edition's program questionnaire, opened from this page.
    Q_INVOKABLE void startQuestionnaire();
    /// The general start page with its login and sign-up.
    Q_INVOKABLE void openLogin();

signals:
    void bulletsChanged();

private:
    bool m_isSignedIn;
};

} // namespace movara::onboarding
