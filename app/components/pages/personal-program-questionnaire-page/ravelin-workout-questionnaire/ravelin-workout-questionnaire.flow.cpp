#include "components/pages/personal-program-questionnaire-page/ravelin-workout-questionnaire/ravelin-workout-questionnaire.flow.h"

#include "api/analytics-logging.h"
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/ravelin-workout-questionnaire/ravelin-workout-questionnaire.pages.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/services/model-services.h"
#include "models/user.model.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

namespace {

QString generatorText(const char *key)
{
    return QString::fromStdString(services::text(key));
}

Json correctedAnswers(Json answers)
{
    ravelin_workout_questionnaire::questionnaireDataCorrection(answers);
    return answers;
}

} // namespace

RavelinWorkoutQuestionnaire::RavelinWorkoutQuestionnaire(std::optional<std::string> uid, Json answers,
                                                         RavelinWorkoutServices services, QObject *parent)
    : QObject(parent), m_services(std::move(services)),
      m_questionnaire(std::make_unique<QuestionnaireAnswerMap>(correctedAnswers(std::move(answers))))
{
    m_pager = std::make_unique<ProgramQuestionnairePageState>(
        ProgramQuestionnairePageRework{
            .uid = std::move(uid),
            .questionnaire = m_questionnaire.get(),
            .buildPages =
                [this](QuestionnairePageActions &) {
                    // The sections the last page writes into are there before any page shows. Filling them
                    // reports a change, whose own build finds nothing missing.
                    if (ravelin_workout_questionnaire::needsBuildDefaults(m_questionnaire->answers()))
                        m_questionnaire->edit(ravelin_workout_questionnaire::addBuildDefaults);
                    return ravelin_workout_questionnaire::ravelinWorkoutQuestionnairePages(m_questionnaire->answers());
                },
            .title = generatorText("questionnaire.workoutGenerator.appBarTitle"),
            .isWorkoutGeneration = true,
            .leavableFromFirstPage = true,
            .onFinish = [this] { generate(); }},
        m_services.pager);
}

// The pager, declared after the answer map it listens to, goes first.
RavelinWorkoutQuestionnaire::~RavelinWorkoutQuestionnaire() = default;

std::optional<std::string> RavelinWorkoutQuestionnaire::signedInUid() const
{
    return m_services.pager.signedInUid ? m_services.pager.signedInUid() : std::nullopt;
}

void RavelinWorkoutQuestionnaire::generate()
{
    if (m_isGenerating)
        return;
    if (signedInUid()) {
        saveAnswersThenGenerate();
        return;
    }
    CommonDialogs *dialogs = m_services.pager.dialogs;
    if (!dialogs)
        return;
    // Declining leaves the user on the last page: nothing is saved and nothing generated.
    whenDone(
        this, dialogs->showNotSignedInDialog(),
        [this](bool) {
            if (signedInUid())
                saveAnswersThenGenerate();
        },
        [](const std::exception &error) { log().info(std::string("Sign-in question failed: ") + error.what()); });
}

void RavelinWorkoutQuestionnaire::saveAnswersThenGenerate()
{
    setGenerating(true);
    User *user = m_services.pager.signedInUser ? m_services.pager.signedInUser() : nullptr;
    if (!user || !m_services.pager.saveUserChanges) {
        runGenerator();
        return;
    }
    user->questionnaire = m_questionnaire->answers();
    // The workout does not depend on the answers being on the user: a failed save is only logged.
    whenDone(
        this, failedOnThrow([this] { return m_services.pager.saveUserChanges(); }), [this] { runGenerator(); },
        [this](const std::exception &error) {
            log().severe(std::string("Failed to save questionnaire: ") + error.what());
            runGenerator();
        });
}

void RavelinWorkoutQuestionnaire::runGenerator()
{
    QFuture<Routine> generating = m_services.generateWorkout
                                      ? failedOnThrow([this] { return m_services.generateWorkout(m_questionnaire->answers()); })
                                      : QtFuture::makeExceptionalFuture<Routine>(
                                            std::make_exception_ptr(std::runtime_error("no workout generator")));
    if (CommonDialogs *dialogs = m_services.pager.dialogs)
        generating = dialogs->showSpinnerWhile(
            generating, SpinnerOptions{.message = generatorText("questionnaire.workoutGenerator.generatingWorkout"),
                                       .subtitle = generatorText("questionnaire.workoutGenerator.generatingWorkoutSubtitle"),
                                       .dismissible = false});
    whenDone(
        this, generating, [this](const Routine &routine) { onGenerated(routine); },
        [this](const std::exception &error) { failGeneration(error); });
}

void RavelinWorkoutQuestionnaire::onGenerated(const Routine &routine)
{
    try {
        (void)analytics::logEvent("Workout Generated", Json{{"routineId", routine.id}, {"routineName", routine.name}});
        if (const auto uid = signedInUid(); uid && m_services.addWorkoutGeneratedEvent)
            m_services.addWorkoutGeneratedEvent(*uid);
        if (!m_services.saveRoutine)
            throw std::runtime_error("no workout library");
        const std::string routineId = routine.id;
        whenDone(
            this, failedOnThrow([&] { return m_services.saveRoutine(routine); }),
            [this, routineId] {
                try {
                    if (m_services.showSuccess)
                        m_services.showSuccess(generatorText("questionnaire.workoutGenerator.savedToLibrary"));
                    if (m_services.openRoutine)
                        m_services.openRoutine(routineId);
                    setGenerating(false);
                } catch (const std::exception &error) {
                    failGeneration(error);
                }
            },
            [this](const std::exception &error) { failGeneration(error); });
    } catch (const std::exception &error) {
        failGeneration(error);
    }
}

void RavelinWorkoutQuestionnaire::failGeneration(const std::exception &error)
{
    setGenerating(false);
    log().severe(std::string("Failed to generate workout: ") + error.what());
    if (CommonDialogs *dialogs = m_services.pager.dialogs)
        (void)dialogs->showErrorDialog(QString::fromUtf8(error.what()));
}

void RavelinWorkoutQuestionnaire::setGenerating(bool generating)
{
    if (generating == m_isGenerating)
        return;
    m_isGenerating = generating;
    emit isGeneratingChanged();
}

} // namespace movara
