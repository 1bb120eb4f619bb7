#pragma once

#include "support/done-recorder.h"

#include "components/pages/onboarding/jory5-onboarding-page.view-model.h"
#include "components/pages/onboarding/landing-page.view-model.h"
#include "components/pages/onboarding/password-reset.view-model.h"
#include "components/pages/onboarding/ravelin-landing-page.view-model.h"
#include "components/pages/onboarding/sign-in-account.h"
#include "components/shared/cards/workout-generator-cta.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"
#include "support/virtual-single-shots.h"

namespace movara::test_support {

/// An account that mails every sign-in link it is asked for and does nothing else.
class LinkMailingAccount : public onboarding::ISignInAccount {
public:
    QFuture<std::string> login(const std::string &, const std::string &) override { return QtFuture::makeReadyFuture(std::string()); }
    QFuture<std::string> loginWithEmailLink(const std::string &, const std::string &) override
    {
        return QtFuture::makeReadyFuture(std::string());
    }
    QFuture<void> signUpEmail(const std::string &, const std::string &, const std::string &, bool) override
    {
        return QtFuture::makeReadyFuture();
    }
    QFuture<bool> forgotPassword(const std::string &) override { return QtFuture::makeReadyFuture(false); }
    /// The reset code "r1" is Ann's; the service finds every new password too weak.
    QFuture<std::optional<std::string>> passwordResetEmail(const std::string &code) override
    {
        return QtFuture::makeReadyFuture(code == "r1" ? std::optional<std::string>("ann@example.com") : std::nullopt);
    }
    QFuture<std::string> resetPassword(const std::string &, const std::string &) override
    {
        return QtFuture::makeReadyFuture(std::string("weak-password"));
    }
    QFuture<std::optional<bool>> requestLoginLink(const std::string &) override
    {
        return QtFuture::makeReadyFuture(std::optional<bool>(true));
    }
    QFuture<std::string> loginGoogle(bool) override { return QtFuture::makeReadyFuture(std::string()); }
    QFuture<std::string> signInWithApple(bool) override { return QtFuture::makeReadyFuture(std::string()); }
    bool isSignedIn() const override { return signedIn; }
    bool signedIn = false;
    const std::optional<User> &user() const override { return m_user; }
    QFuture<std::optional<User>> getCurrentUser() override { return QtFuture::makeReadyFuture(std::optional<User>()); }

private:
    std::optional<User> m_user;
};

/// The partner carousel and the workout generator card over recorded routes, links and reports: what they
/// ask for is listed in `done` ("push SignUpRoute shouldPop=false", "open https://...", "Present Landing Page").
class OnboardingFixture : public DoneRecorder {
    Q_OBJECT
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
public:
    using DoneRecorder::DoneRecorder;

    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }

    Q_INVOKABLE QObject *carousel(const QString &learnMoreAddress = QStringLiteral("https://partner.example/big-5"))
    {
        onboarding::SignInRoutes routes;
        routes.push = [this](const std::string &route, bool shouldPop) {
            record(QStringLiteral("push %1 shouldPop=%2").arg(QString::fromStdString(route), shouldPop ? "true" : "false"));
        };
        return new onboarding::Jory5OnboardingViewModel(
            {.routes = routes,
             .openLink = [this](const QString &address) { record("open " + address); },
             .reportPresentLandingPage = [this] { record(QStringLiteral("Present Landing Page")); },
             .homePageBanner = QStringLiteral("assets/images/holmgard/background.jpg"),
             .learnMoreAddress = learnMoreAddress,
             .exerciseImage = QStringLiteral("assets/landing/exercises/pull-up/thumbnail.jpg")},
            this);
    }

    /// The client landing page over an account that mails every link.
    Q_INVOKABLE QObject *landing()
    {
        return new onboarding::LandingViewModel(
            {m_account, m_dialogs, Texts::instance(), {}, m_time.singleShot(), false, {}, {}, {}}, false, this);
    }

    /// The form of Ann's password reset link, checked.
    Q_INVOKABLE QObject *passwordReset()
    {
        auto *model = new onboarding::PasswordResetViewModel(
            {m_account, m_dialogs, Texts::instance(), {}, m_time.singleShot(), false, {}, {}, {}}, "r1", this);
        model->check();
        return model;
    }

    /// The calisthenics edition's landing page, signed in or out, with its bullets; its questionnaire and
    /// login are recorded as "questionnaire fromLanding" and "push LandingRoute shouldPop=false".
    Q_INVOKABLE QObject *ravelinLanding(bool signedIn)
    {
        m_account.signedIn = signedIn;
        onboarding::OnboardingServices s{m_account, m_dialogs, Texts::instance(), {}, m_time.singleShot(), false, {}, {}, {}};
        s.routes.push = [this](const std::string &route, bool shouldPop) {
            record(QStringLiteral("push %1 shouldPop=%2").arg(QString::fromStdString(route), shouldPop ? "true" : "false"));
        };
        s.startQuestionnaireFromLanding = [this] { record(QStringLiteral("questionnaire fromLanding")); };
        s.reportPresentLandingPage = [this] { record(QStringLiteral("Present Landing Page")); };
        s.landingBullets = [] {
            return QStringList{QStringLiteral("Tailored to your Goals and current Level"), QStringLiteral("Using your available Equipment"),
                               QStringLiteral("Flexible programming to fit your Schedule and Preferences")};
        };
        return new onboarding::RavelinLandingViewModel(std::move(s), this);
    }

    /// The card of the edition named by its value's name: "TOLVERN", else MOVARA.
    Q_INVOKABLE QObject *generatorCard(const QString &edition)
    {
        const MovaraAppId id = edition == QLatin1String("TOLVERN") ? MovaraAppId::TOLVERN : MovaraAppId::MOVARA;
        return new WorkoutGeneratorCtaViewModel({.edition = id, .openGenerator = [this] { record(QStringLiteral("open generator")); }},
                                                this);
    }

private:
    LinkMailingAccount m_account;
    DialogStack m_stack;
    CommonDialogs m_dialogs{m_stack, Texts::instance(), {}};
    VirtualSingleShots m_time;
};

} // namespace movara::test_support
