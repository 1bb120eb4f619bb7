// The program page's template sync, evolutions, deletion and program assistant.

#include "blocs/program-page.state.h"

#include "models/services/model-services.h"
#include "utils/debug-print.h"
#include "utils/all-done.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <QPointer>
#include <QPromise>

#include <stdexcept>

namespace movara {

namespace {

constexpr int kDeleteCancel = 0;
constexpr int kDeleteProgramOnly = 1;
constexpr int kDeleteProgramAndWorkouts = 2;

Json programPagePhasesJson(const std::vector<SchedulePhase> &phases)
{
    Json list = Json::array();
    for (const auto &phase : phases)
        list.push_back(phase.toJson());
    return list;
}

} // namespace

bool ProgramPageState::hasTemplatePhasesChanged() const
{
    const bool copyHas = m_schedule && m_schedule->templatePhases;
    const bool referenceHas = m_originalSchedule && m_originalSchedule->templatePhases;
    if (copyHas && referenceHas)
        return programPagePhasesJson(*m_schedule->templatePhases) != programPagePhasesJson(*m_originalSchedule->templatePhases);
    return copyHas != referenceHas;
}

QFuture<void> ProgramPageState::syncPhasesFromTemplate()
{
    if (m_schedule && m_schedule->isPersonalProgram())
        return QtFuture::makeReadyFuture();
    if (!hasTemplatePhasesChanged())
        return QtFuture::makeReadyFuture();
    return syncPhasesFromTemplateBackend();
}

QFuture<void> ProgramPageState::syncPhasesFromTemplateBackend()
{
    if (!m_schedule)
        return QtFuture::makeReadyFuture();
    const SchedulePtr copy = m_schedule;
    auto answer = futureOf([&] { return m_services.syncScheduleFromTemplate(copy->toJson()); });
    auto synced = thenFor<void>(this, answer, [this, copy](const Json &data) {
        if (!data.is_object())
            throw JsonTypeError("data", "The sync answer is not a map");
        if (data.value("changed", Json(false)) != Json(true) || !data.contains("phases") || !data["phases"].is_array())
            return;
        std::vector<SchedulePhase> phases;
        for (const Json &phase : data["phases"])
            phases.push_back(SchedulePhase::fromJson(phase));
        copy->phases = std::move(phases);
        if (data.contains("startedAt") && data["startedAt"].is_number_integer())
            copy->startedAt = data["startedAt"].get<int64_t>();
        reinitialiseCopy(*copy);
        notifyListeners();
    });
    return synced.onFailed([](const std::exception &error) {
        const std::string message = std::string("Failed to sync phases from template: ") + error.what();
        debugPrint(message);
        log().warning(message);
        throw;
    });
}

QFuture<bool> ProgramPageState::executeEvolutionNew(const std::string &evolutionId, bool reverse)
{
    const auto fail = [this](const std::exception &error) {
        m_services.reportCaughtException("Error in executeEvolution", error.what(), true);
        m_services.ui->closeTop();
        log().severe(std::string("Error in executeEvolution: ") + error.what());
        m_services.ui->showErrorMessage(services::text("program.adjustingScheduleErrorMessage"), error.what());
        return false;
    };
    if (!m_schedule || !m_questionnaire)
        return QtFuture::makeReadyFuture(fail(std::runtime_error("Questionnaire is null")));
    if (!m_schedule->questionnaire || !m_schedule->questionnaire->is_object())
        return QtFuture::makeReadyFuture(fail(std::runtime_error("The program has no questionnaire")));
    QFuture<SchedulePtr> update = updateScheduleAfter([this, evolutionId, reverse] {
        executeEvolutionForSchedule(*m_schedule, evolutionId, reverse);
        (*m_schedule->questionnaire)["fromEvolution"] = true;
    });
    auto promise = startedPromise<bool>();
    whenDone(this, update,
             [promise](const SchedulePtr &) {
                 promise->addResult(true);
                 promise->finish();
             },
             [promise, fail](const std::exception &error) {
                 promise->addResult(fail(error));
                 promise->finish();
             });
    return promise->future();
}

QFuture<void> ProgramPageState::onDeleteSchedule()
{
    std::vector<PageDialogAction> actions{
        {services::text("app.general.cancel"), kDeleteCancel, PageDialogAction::Style::plain},
        {services::text("program.deleteScheduleDialog.deleteProgramOnly"), kDeleteProgramOnly,
         PageDialogAction::Style::destructive}};
    if (isPersonalProgram())
        actions.push_back({services::text("program.deleteScheduleDialog.deleteProgramAndWorkouts"),
                           kDeleteProgramAndWorkouts, PageDialogAction::Style::destructiveFilled});
    const PageDialog dialog{services::text("program.deleteScheduleDialog.title"),
                            services::text("program.deleteScheduleDialog.message"), std::move(actions), std::nullopt};
    return chainFor<void>(this, m_services.ui->showDialog(dialog), [this](std::optional<int> answer) -> QFuture<void> {
        if ((answer != kDeleteProgramOnly && answer != kDeleteProgramAndWorkouts) || !m_schedule)
            return QtFuture::makeReadyFuture();
        const SchedulePtr copy = m_schedule;
        const int spinner = m_services.ui->showSpinner("");
        auto promise = startedPromise<void>();
        QList<QFuture<void>> work;
        if (answer == kDeleteProgramAndWorkouts)
            work.push_back(futureOf([&] { return m_services.setUnlistedRoutines(copy->allRoutineIds()); }));
        work.push_back(futureOf([&] { return m_services.deleteScheduleStatus(*copy, copy->uid); }));
        whenDone(
            this, allDone(work),
            [this, promise, spinner] {
                m_services.ui->closeSpinner(spinner);
                m_services.ui->showSuccessSnackbar(services::text("program.programDeleted"));
                m_services.ui->closePage(nullptr);
                promise->finish();
            },
            [this, promise, spinner](const std::exception &error) {
                // The page stays, so the user can try again; the spinner must not outlive the failure.
                const std::exception_ptr failure = std::current_exception();
                m_services.ui->closeSpinner(spinner);
                log().severe(std::string("Error deleting schedule: ") + error.what());
                m_services.ui->showErrorDialog(error.what(), "");
                promise->setException(failure);
                promise->finish();
            });
        return promise->future();
    });
}

void ProgramPageState::initProgramAIAssistant()
{
    if (!m_services.registerProgramAssistant)
        return;
    QPointer<ProgramPageState> self(this);
    ProgramAssistant assistant;
    assistant.callFunction = [self](const functions::AssistantRequest &request) -> QFuture<AIAssistantResponse> {
        if (!self)
            return QtFuture::makeExceptionalFuture<AIAssistantResponse>(
                std::make_exception_ptr(std::runtime_error("The program page is closed")));
        return self->m_services.callProgramAssistant(self->programAssistantRequest(request));
    };
    assistant.onAssistantMessage = [self](const ChatMessage &message) {
        if (self)
            self->handleProgramAssistantResult(message);
    };
    m_services.registerProgramAssistant(std::move(assistant));
}

functions::ProgramAssistantRequest ProgramPageState::programAssistantRequest(const functions::AssistantRequest &request) const
{
    functions::ProgramAssistantRequest out;
    out.message = request.message;
    out.conversationHistory = request.conversationHistory;
    if (m_questionnaire)
        out.questionnaire = *m_questionnaire;
    else if (m_schedule && m_schedule->questionnaire)
        out.questionnaire = *m_schedule->questionnaire;
    if (m_schedule) {
        out.currentSchedule = *m_schedule;
        out.previousQuestionnaire = m_schedule->questionnaire;
        out.addedExerciseEvolutionIds = m_schedule->addedExerciseEvolutionIds;
        out.removedExerciseEvolutionIds = m_schedule->removedExerciseEvolutionIds;
    }
    out.taskId = request.taskId;
    out.conversationId = request.conversationId;
    return out;
}

void ProgramPageState::handleProgramAssistantResult(const ChatMessage &message)
{
    if (!message.result || !message.result->is_object() || !message.result->contains("generate_program"))
        return;
    try {
        const PersonalProgramResult result = PersonalProgramResult::fromJson(Json(message.result->at("generate_program")));
        if (result.questionnaire)
            m_questionnaire = result.questionnaire;
        const SchedulePtr generated =
            ProgramCreation::createOrUpdateScheduleInstanceFromResult(m_schedule != nullptr, m_questionnaire, result);
        takeGenerated(generated);
        if (!m_options.isProvisional)
            leaveRunning(this, futureOf([&] { return m_services.savePersonalProgram(generated); }),
                         "Storing the assistant's program");
        notifyListeners();
    } catch (const std::exception &error) {
        log().severe(std::string("Error applying program assistant result: ") + error.what());
    }
}

} // namespace movara
