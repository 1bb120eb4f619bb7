#include "program-questionnaires.service.h"

#include "api/analytics-logging.h"
#include "api/firestore/business.h"
#include "auto_router/client-routes.h"
#include "components/pages/questionnaire-page/questionnaire-program-creation.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "models/content/routine-workout/exercises/exercise-status/exercise-preference-status.model.h"
#include "models/services/model-services.h"
#include "root/root-context.h"
#include "root/services/app-services.h"
#include "utils/program-creation.h"
#include "utils/then-for.h"
#include "utils/when-done.h"
#include "auto_router/stack-router.h"

#include <QPromise>

namespace movara {

namespace {

/// Program creation of a finished questionnaire: generates the program under a spinner and opens it on the
/// schedule page for review; settles with whether the athlete saved it. The spinner goes as the review
/// opens: it lies above every page and would cover the program the athlete is to save.
class AppQuestionnaireProgramCreation : public IQuestionnaireProgramCreation {
public:
    AppQuestionnaireProgramCreation(ProgramCreation &creation, CommonDialogs *dialogs, ProgramCreation::ProgramReview review)
        : m_creation(creation), m_dialogs(dialogs), m_review(std::move(review))
    {
    }

    QFuture<bool> createPersonalProgram(const std::optional<Json> &exercisePreferenceStatus, const Json &questionnaire,
                                        const std::optional<std::string> &uid) override
    {
        std::optional<ExercisePreferenceStatus> status;
        if (exercisePreferenceStatus && exercisePreferenceStatus->is_object())
            status = ExercisePreferenceStatus::fromJson(*exercisePreferenceStatus);
        auto generating = std::make_shared<QPromise<void>>();
        generating->start();
        const auto generated = [generating] {
            if (!generating->future().isFinished())
                generating->finish();
        };
        if (m_dialogs) {
            (void)m_dialogs->showSpinnerWhile(
                generating->future(),
                SpinnerOptions{.message = QString::fromStdString(services::text("questionnaire.creatingSchedule")),
                               .subtitle = QString::fromStdString(services::text("questionnaire.creatingScheduleSubtitle")),
                               .dismissible = false});
        }
        ProgramCreation::ProgramReview review = [inner = m_review, generated](const SchedulePtr &program,
                                                                              std::function<QFuture<void>(const Schedule &)> onSave) {
            generated();
            return inner(program, std::move(onSave));
        };
        QFuture<bool> created = failedOnThrow([&] {
            return m_creation.onCreatePersonalProgram(review, status, questionnaire, uid)
                .then([](const std::optional<PersonalProgramResult> &saved) { return saved.has_value(); });
        });
        // The creation's own future goes on to the caller through a promise of its own: a future takes a
        // single continuation, and a second one attached by the caller would silently replace this one.
        auto settled = std::make_shared<QPromise<bool>>();
        settled->start();
        whenDone(
            continuationAnchor(), created,
            [generated, settled](bool saved) {
                generated();
                settled->addResult(saved);
                settled->finish();
            },
            [generated, settled](const std::exception &) {
                generated();
                settled->setException(std::current_exception());
                settled->finish();
            });
        return settled->future();
    }

    bool showsOwnProgress() const override { return m_dialogs != nullptr; }

private:
    ProgramCreation &m_creation;
    CommonDialogs *m_dialogs;
    ProgramCreation::ProgramReview m_review;
};

} // namespace

ProgramQuestionnaires::ProgramQuestionnaires(RootContext &root) : m_root(root)
{
    m_creation = std::make_shared<AppQuestionnaireProgramCreation>(
        m_root.app().programCreation(), &m_root.commonDialogs(),
        [this](const SchedulePtr &program, std::function<QFuture<void>(const Schedule &)> onSave) {
            return m_root.pushUntilLeft(ScheduleRoute(
                program->id.value_or(""),
                ScheduleRoute::Options{.schedule = program, .isResult = true, .onSave = std::move(onSave)}));
        });
}

ProgramQuestionnaires::~ProgramQuestionnaires() = default;

ProgramQuestionnaireServices ProgramQuestionnaires::services()
{
    AppServices &app = m_root.app();
    ProgramQuestionnaireServices s;
    s.setLocalQuestionnaire = [&app](const Json &answers) { (void)app.settings.setLocalQuestionnaire(answers); };
    s.signedInUid = [&app] { return app.auth().uid(); };
    s.signedInUser = [&app]() -> User * {
        std::optional<User> &user = app.auth().user();
        return user ? &*user : nullptr;
    };
    s.saveUserChanges = [&app] { return app.auth().saveUserChanges(); };
    s.creation = m_creation.get();
    s.dialogs = &m_root.commonDialogs();
    s.closeQuestionnaire = [this] { return m_root.navigator()->pop(); };
    s.goHome = [this] { m_root.navigator()->replaceAll({HomeRoute()}); };
    s.saveError = [](const std::string &error, const std::string &stackTrace, const Json &data,
                     const std::optional<std::string> &userId) { return firestore::saveError(error, stackTrace, data, userId); };
    s.reportCaughtException = [](const std::string &message, const std::string &error, const std::string &stackTrace,
                                 bool fatal) { (void)analytics::reportCaughtException(message, error, stackTrace, fatal); };
    return s;
}

} // namespace movara
