#include "root/services/questionnaire.services.h"

#include "root/services/app-services.h"
#include "utils/deployment-settings.h"
#include "utils/logging.h"

namespace movara {

void installQuestionnaireServices(AppServices &services)
{
    QuestionnaireServices &questionnaire = services.questionnaire;
    QuestionnaireServices::install(&questionnaire);
    questionnaire.setPreviewHost(QString::fromStdString(DeploymentSettings::fromBuild().questionnairePreviewHost));
    AppServices *app = &services;
    questionnaire.setConsent(QuestionnaireServices::Consent{
        .requireAgreeTerms =
            [app] {
                try {
                    return app->editionConfig.REQUIRE_AGREE_TERMS();
                } catch (const std::exception &) {
                    return false; // the edition is not set yet: nothing to agree to
                }
            },
        .isSignedIn = [app] { return app->auth().isSignedIn() && app->auth().hasUser(); },
        .userAgreedToTerms = [app]() -> std::optional<bool> {
            const auto &user = app->auth().user();
            return user ? user->agreedToTerms : std::nullopt;
        },
        .saveUserAgreedToTerms =
            [app](bool agreed) {
                auto &user = app->auth().user();
                if (!user)
                    return QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::runtime_error("No User Data")));
                const std::optional<bool> before = user->agreedToTerms;
                user->agreedToTerms = agreed;
                // A failed save leaves the document as it is stored.
                return app->auth().saveUserChanges().onFailed([app, before](const std::exception &error) {
                    if (auto &current = app->auth().user())
                        current->agreedToTerms = before;
                    throw std::runtime_error(error.what());
                });
            },
        .deviceAgreedToTerms = [app] { return app->settings.agreedToTerms(); },
        .saveDeviceAgreedToTerms =
            [app](bool agreed) {
                app->settings.setAgreedToTerms(agreed);
                return QtFuture::makeReadyFuture();
            },
    });
}

void configureQuestionnaireServices(AppServices &services)
{
    services.questionnaire.setAppName(QString::fromStdString(services.editionConfig.APP_NAME()));
    services.questionnaire.setTermsAddresses(QString::fromStdString(services.editionConfig.TOS_URL()),
                                             QString::fromStdString(services.editionConfig.PRIVACY_URL()));
    AppSettings &settings = services.settings;
    services.questionnaire.setUnits({.useInch = [&settings] { return settings.useInch(); },
                                     .setUseInch = [&settings](bool use) { settings.setUseInch(use); },
                                     .useLbs = [&settings] { return settings.useLbs(); },
                                     .setUseLbs = [&settings](bool use) { settings.setUseLbs(use); }});
}

} // namespace movara
