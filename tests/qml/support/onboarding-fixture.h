#pragma once

#include "support/done-recorder.h"

#include "components/pages/onboarding/jory5-onboarding-page.view-model.h"
#include "components/shared/cards/workout-generator-cta.view-model.h"

namespace movara::test_support {

/// The partner carousel and the workout generator card over recorded routes, links and reports: what they
/// ask for is listed in `done` ("push SignUpRoute shouldPop=false", "open https://...", "Present Landing Page").
class OnboardingFixture : public DoneRecorder {
    Q_OBJECT
public:
    using DoneRecorder::DoneRecorder;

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

    /// The card of the edition named by its value's name: "TOLVERN", else MOVARA.
    Q_INVOKABLE QObject *generatorCard(const QString &edition)
    {
        const MovaraAppId id = edition == QLatin1String("TOLVERN") ? MovaraAppId::TOLVERN : MovaraAppId::MOVARA;
        return new WorkoutGeneratorCtaViewModel({.edition = id, .openGenerator = [this] { record(QStringLiteral("open generator")); }},
                                                this);
    }
};

} // namespace movara::test_support
