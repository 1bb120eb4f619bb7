// How the questionnaire route's page reaches the edition, the starting answers, the device's answers, the
// signed-in user and program creation.

#include "my-app.state.h"

#include "api/analytics-logging.h"
#include "api/firestore/business.h"
#include "app-services.h"
#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"
#include "blocs/auth.state.h"
#include "blocs/schedule.state.h"
#include "components/pages/personal-program-questionnaire-page/questionnaire-flows.h"
#include "components/pages/questionnaire-page/questionnaire-program-creation.h"
#include "components/pages/questionnaire-page/questionnaire-services.singleton.h"
#include "components/pages/questionnaire-page/questionnaire.page.h"
#include "models/content/routine-workout/exercises/exercise-status/exercise-preference-status.model.h"
#include "models/services/model-services.h"
#include "models/user.model.h"
#include "utils/app-themes.h"
#include "utils/program-creation.h"

namespace movara {

namespace {

/// Program creation of a finished questionnaire: generates the program and opens it on the schedule page
/// for review; settles with whether the athlete saved it.
class AppQuestionnaireProgramCreation : public IQuestionnaireProgramCreation {
public:
    AppQuestionnaireProgramCreation(ProgramCreation &creation, ProgramCreation::ProgramReview review)
        : m_creation(creation), m_review(std::move(review))
    {
    }

    QFuture<bool> createPersonalProgram(const std::optional<Json> &exercisePreferenceStatus, const Json &questionnaire,
                                        const std::optional<std::string> &uid) override
    {
        std::optional<ExercisePreferenceStatus> status;
        if (exercisePreferenceStatus && exercisePreferenceStatus->is_object())
            status = ExercisePreferenceStatus::fromJson(*exercisePreferenceStatus);
        return m_creation.onCreatePersonalProgram(m_review, status, questionnaire, uid)
            .then([](const std::optional<PersonalProgramResult> &saved) { return saved.has_value(); });
    }

private:
    ProgramCreation &m_creation;
    ProgramCreation::ProgramReview m_review;
};

} // namespace

void MyAppState::installQuestionnairePages()
{
    AppServices &appServices = *m_services.app;
    auto *questions = new QuestionnaireServices(this);
    questions->setAppName(QString::fromStdString(themes::themeForEdition(appServices.editionGlobals.movaraAppId()).displayName));
    questions->setDialogs(m_commonDialogs.get());
    questions->setLinkOpener([this](const QString &address) {
        if (m_services.openLink)
            m_services.openLink(address);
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

    m_questionnaireCreation = std::make_shared<AppQuestionnaireProgramCreation>(
        m_services.app->programCreation(),
        [this](const SchedulePtr &program, std::function<QFuture<void>(const Schedule &)> onSave) {
            return pushUntilLeft(ScheduleRoute(program->id.value_or(""), ScheduleRoute::Options{.schedule = program,
                                                                                   .isResult = true,
                                                                                   .onSave = std::move(onSave)}));
        });
    m_catalog->add({QuestionnaireRoute::kName, [this, standIn = m_catalog->standIn()](const RouteData &data) {
                        const auto args = data.argsAs<QuestionnaireRouteArgs>(&QuestionnaireRouteArgs::fromPath);
                        AppServices &app = *m_services.app;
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
                        ScheduleStatusState *schedules = ScheduleStatusState::Instance::find();
                        const SchedulePtr program = schedules ? schedules->personalProgram() : nullptr;
                        if (program && program->questionnaire)
                            sources.personalProgramQuestionnaire = &*program->questionnaire;
                        if (const std::optional<Json> &local = app.settings.localQuestionnaire())
                            sources.localQuestionnaire = &*local;
                        QObject *flow = makeQuestionnaireFlow(kind, sources, questionnaireServices());
                        if (!flow) {
                            // The edition's own flow is not built yet: its page names it.
                            PageSpec spec = standIn(data);
                            spec.properties.insert(QStringLiteral("arguments"),
                                                   QString::fromLatin1(questionnaireFlowName(kind)));
                            return spec;
                        }
                        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/QuestionnairePage/QuestionnairePage.qml")),
                                        {{QStringLiteral("flow"), QVariant::fromValue(flow)}}};
                    }});
}

ProgramQuestionnaireServices MyAppState::questionnaireServices()
{
    AppServices &app = *m_services.app;
    ProgramQuestionnaireServices s;
    s.setLocalQuestionnaire = [&app](const Json &answers) { (void)app.settings.setLocalQuestionnaire(answers); };
    s.signedInUid = [&app] { return app.auth().uid(); };
    s.signedInUser = [&app]() -> User * {
        std::optional<User> &user = app.auth().user();
        return user ? &*user : nullptr;
    };
    s.saveUserChanges = [&app] { return app.auth().saveUserChanges(); };
    s.creation = m_questionnaireCreation.get();
    s.dialogs = m_commonDialogs.get();
    s.closeQuestionnaire = [this] { m_router->navigator()->pop(); };
    s.goHome = [this] { m_router->navigator()->replaceAll({HomeRoute()}); };
    s.saveError = [](const std::string &error, const std::string &stackTrace, const Json &data,
                     const std::optional<std::string> &userId) { return firestore::saveError(error, stackTrace, data, userId); };
    s.reportCaughtException = [](const std::string &message, const std::string &error, const std::string &stackTrace,
                                 bool fatal) { (void)analytics::reportCaughtException(message, error, stackTrace, fatal); };
    return s;
}

} // namespace movara
