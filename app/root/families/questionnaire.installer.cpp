// How the questionnaire route's page reaches the edition, the starting answers, the device's answers, the
// signed-in user and program creation.
#include "api/analytics-logging.h"
#include "api/firestore/business.h"
#include "root/services/app-services.h"
#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"
#include "blocs/auth.state.h"
#include "blocs/schedule.state.h"
#include "components/pages/personal-program-questionnaire-page/questionnaire-flows.h"
#include "components/pages/questionnaire-page/questionnaire-program-creation.h"
#include "components/pages/questionnaire-page/questionnaire-services.singleton.h"
#include "components/pages/questionnaire-page/questionnaire.page.h"
#include "components/pages/tolvern-questionnaire/tolvern-questionnaire.page.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "models/content/routine-workout/exercises/exercise-status/exercise-preference-status.model.h"
#include "models/services/model-services.h"
#include "models/user.model.h"
#include "utils/app-themes.h"
#include "utils/program-creation.h"
#include "utils/then-for.h"
#include "utils/when-done.h"
#include "root/root-context.h"
#include "root/services/program-questionnaires.service.h"
#include "root/services/root-services.h"

#include <QPromise>

namespace movara {

namespace {

/// The signed-in user's personal program's questionnaire as the schedules read it: the cache is not enough,
/// a program kept in the relational store is never listed there.
QFuture<std::optional<Json>> readPersonalProgramQuestionnaire()
{
    ScheduleStatusState *schedules = ScheduleStatusState::Instance::find();
    if (!schedules)
        return QtFuture::makeReadyFuture(std::optional<Json>());
    return thenFor<std::optional<Json>>(schedules, schedules->getPersonalProgram(),
                                        [](const SchedulePtr &program) -> std::optional<Json> {
                                            if (program && program->questionnaire)
                                                return *program->questionnaire;
                                            return std::nullopt;
                                        });
}

/// The flow of an edition's questionnaire over its starting answers. The main flow reads the personal program
/// itself before it starts; the other editions' flows take the program's answers from the schedule cache.
QObject *makeEditionQuestionnaireFlow(QuestionnaireFlowKind kind, quillon_questionnaire_v4::StartingAnswerSources sources,
                                      ProgramQuestionnaireServices services)
{
    SchedulePtr cachedProgram;
    if (ScheduleStatusState *schedules = ScheduleStatusState::Instance::find())
        cachedProgram = schedules->personalProgram();
    if (cachedProgram && cachedProgram->questionnaire)
        sources.personalProgramQuestionnaire = &*cachedProgram->questionnaire;
    if (kind == QuestionnaireFlowKind::TolvernProgramQuestionnairePage)
        return new TolvernProgramQuestionnairePage(sources, std::move(services));
    return makeQuestionnaireFlow(kind, sources, std::move(services), readPersonalProgramQuestionnaire);
}

} // namespace

void installQuestionnairePages(PageCatalog &catalog, RootContext &root)
{
    AppServices &appServices = root.app();
    auto *questions = new QuestionnaireServices(&root);
    questions->setAppName(QString::fromStdString(themes::themeForEdition(appServices.editionGlobals.movaraAppId()).displayName));
    questions->setDialogs(&root.commonDialogs());
    questions->setLinkOpener([&root](const QString &address) {
        root.openLink(address);
    });
    questions->setUnits({.useInch = [&appServices] { return appServices.settings.useInch(); },
                         .setUseInch = [&appServices](bool use) { appServices.settings.setUseInch(use); },
                         .useLbs = [&appServices] { return appServices.settings.useLbs(); },
                         .setUseLbs = [&appServices](bool use) { appServices.settings.setUseLbs(use); }});
    questions->setConsent({
        .requireAgreeTerms = [] { return services::requireAgreeTerms(); },
        .isSignedIn = [&appServices] { return appServices.auth().hasUser(); },
        .userAgreedToTerms = [&appServices]() -> std::optional<bool> {
            const std::optional<User> &user = appServices.auth().user();
            return user ? user->agreedToTerms : std::nullopt;
        },
        .saveUserAgreedToTerms = [&appServices](bool agreed) -> QFuture<void> {
            std::optional<User> &user = appServices.auth().user();
            if (!user)
                return QtFuture::makeReadyFuture();
            user->agreedToTerms = agreed;
            return appServices.auth().saveUserChanges();
        },
        .deviceAgreedToTerms = [&appServices] { return appServices.settings.agreedToTerms(); },
        .saveDeviceAgreedToTerms = [&appServices](bool agreed) {
            appServices.settings.setAgreedToTerms(agreed);
            return QtFuture::makeReadyFuture();
        },
    });
    QuestionnaireServices::install(questions);

    catalog.add({QuestionnaireRoute::kName, [&root](const RouteData &data) {
                        const auto args = data.argsAs<QuestionnaireRouteArgs>(&QuestionnaireRouteArgs::fromPath);
                        AppServices &app = root.app();
                        const QuestionnaireFlowKind kind =
                            questionnaireFlowForEdition(static_cast<int>(app.editionGlobals.movaraAppId()));
                        quillon_questionnaire_v4::StartingAnswerSources sources;
                        if (args->questionnaireOverride) {
                            Json override = Json::object();
                            for (const auto &[key, value] : *args->questionnaireOverride)
                                override[key] = value;
                            sources.questionnaireOverride = std::move(override);
                        }
                        sources.uid = args->uid;
                        sources.signedInUid = app.auth().uid();
                        if (const std::optional<Json> &local = app.settings.localQuestionnaire())
                            sources.localQuestionnaire = &*local;
                        QObject *flow = makeEditionQuestionnaireFlow(kind, sources, root.services().questionnaires().services());
                        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/QuestionnairePage/QuestionnairePage.qml")),
                                        {{QStringLiteral("flow"), QVariant::fromValue(flow)}}};
                    }});
}

} // namespace movara
