#include "program-page-states.service.h"

#include "api/analytics-logging.h"
#include "api/functions.h"
#include "auto_router/client-routes.h"
#include "blocs/custom-rating-prompt.h"
#include "blocs/routine.state.h"
#include "blocs/schedule.state.h"
#include "components/pages/manage-schedule-page/selected-routine-preview.view-model.h"
#include "components/pages/routine-page/routine-page.view-model.h"
#include "components/pages/workout-log-page/workout-log.view-model.h"
#include "components/shared/dialogs/program-page-ui.h"
#include "models/services/model-services.h"
#include "root/root-context.h"
#include "root/services/app-services.h"
#include "root/services/assistant-conversations.service.h"
#include "root/services/root-services.h"
#include "root/services/routine-pages.service.h"
#include "root/services/workout-log-pages.service.h"
#include "utils/future-start.h"
#include "utils/when-done.h"
#include "auto_router/stack-router.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"

#include <QPromise>

namespace movara {

ProgramPageStates::ProgramPageStates(RootContext &root) : m_root(root) {}

SelectedRoutinePreviewViewModel *ProgramPageStates::makePreview(ProgramPageState &state, bool showCompletedWorkouts,
                                                                QObject *parent)
{
    RootContext &root = m_root;
    SelectedRoutinePreviewViewModel::Services p;
    p.makeRoutinePage = [&root](RoutinePageViewModel::Inputs inputs, std::function<void()> closeSheet, QObject *owner) {
        RoutinePageViewModel::Services services = root.services().routinePages().pageServices();
        services.closePage = std::move(closeSheet);
        return new RoutinePageViewModel(std::move(services), std::move(inputs), owner);
    };
    p.makeWorkoutLog = [&root](WorkoutLogRouteOptions inputs, std::function<void()> closeSheet, QObject *owner) {
        WorkoutLogViewModel::Services services = root.services().workoutLogPages().services();
        services.closePage = std::move(closeSheet);
        return new WorkoutLogViewModel(std::move(services), std::move(inputs), owner);
    };
    p.getRoutine = [](const std::string &id) { return RoutineState::instance().getRoutine(id, false, true); };
    p.openRoutineEditor = [&root](const RoutinePtr &routine) -> QFuture<RoutinePtr> {
        // The editor's route hands back no routine: the day keeps the routine id it had.
        return root.pushUntilLeft(CreateRoutineRoute(routine->id, routine, false)).then([] { return RoutinePtr(); });
    };
    p.showSnackbar = [&root](const QString &message) { root.snackbars().showMessage(message); };
    return new SelectedRoutinePreviewViewModel(std::move(p), state, showCompletedWorkouts, parent);
}


std::unique_ptr<ProgramPageState> ProgramPageStates::makeState(ProgramPageState::Options options)
{
    AppServices &app = m_root.app();
    ProgramPageUi::Routes routes;
    routes.page = m_root.services().routinePages().routes();
    routes.closePage = [this](const SchedulePtr &) { m_root.navigator()->pop(); };
    routes.pickRoutine = [this](const std::string &title) {
        auto chosen = std::make_shared<std::optional<std::vector<std::string>>>();
        QPointer<RootContext> self(&m_root);
        const RoutinePickerRoute picker(title, [self, chosen](const Routine &routine) {
            *chosen = std::vector<std::string>{routine.id};
            if (self)
                self->navigator()->pop();
        });
        return m_root.pushUntilLeft(picker).then([chosen]() { return *chosen; });
    };
    auto ui = std::make_shared<ProgramPageUi>(m_root.commonDialogs(), &m_root.snackbars(), std::move(routes));

    ProgramPageState::Services s;
    s.ui = ui.get();
    s.ownedUi = ui;
    s.getScheduleStatus = [](const std::string &id) { return ScheduleStatusState::instance().getScheduleStatus(id); };
    s.updateScheduleStatus = [](const SchedulePtr &schedule, bool finalize) {
        return ScheduleStatusState::instance().updateScheduleStatus(schedule, finalize);
    };
    s.deleteScheduleStatus = [](const SequentialSchedule &schedule, const std::optional<std::string> &uid) {
        return ScheduleStatusState::instance().deleteScheduleStatus(schedule, uid);
    };
    s.getRoutine = [](const std::string &id) { return RoutineState::instance().getRoutine(id, false, true); };
    s.getRoutineSync = [](const std::string &id) { return RoutineState::instance().getRoutineSync(id); };
    s.saveProvisionalRoutine = [](const std::string &id, const std::optional<std::string> &uid) {
        return RoutineState::instance().saveProvisionalRoutine(id, uid);
    };
    s.missingRoutineIds = [] { return RoutineState::instance().missingRoutineIds(); };
    s.setUnlistedRoutines = [](const std::vector<std::string> &ids) {
        return RoutineState::instance().setUnlistedRoutines(ids);
    };
    s.createOrUpdatePersonalProgram = [&app](const SchedulePtr &current, const Json &questionnaire,
                                             std::optional<int64_t> startingDateMs) {
        return app.programCreation().createOrUpdatePersonalProgram(current, questionnaire,
                                                                   ProgramCreation::Options{.startingDateMs = startingDateMs});
    };
    s.savePersonalProgram = [&app](const SchedulePtr &schedule) { return app.programCreation().savePersonalProgram(schedule); };
    s.syncScheduleFromTemplate = functions::syncScheduleFromTemplate;
    s.callProgramAssistant = functions::callPersonalProgramAssistant;
    s.registerProgramAssistant = [this](ProgramPageState::ProgramAssistant assistant) {
        m_root.services().assistants().registerProgramAssistant(std::move(assistant));
    };
    s.replaceInAssistantHistory = AssistantConversations::replaceInGeneral;
    s.signedInUid = [&app] { return app.auth().uid(); };
    s.isCoachingPlatform = [] { return services::isCoachingPlatform(); };
    s.languageCode = [] { return services::currentLanguageCode().value_or("en"); };
    s.increaseProgramsSaved = [&app]() -> int64_t {
        app.settings.increaseProgramsSaved();
        return app.settings.programsSaved();
    };
    s.askRatingOnProgramSaved = [this] { return m_root.services().ratingPrompt().askRatingOnProgramSaved(); };
    s.logEvent = [](const std::string &name, const Json &properties) { analytics::logEvent(name, properties); };
    s.reportCaughtException = [](const std::string &message, const std::string &error, bool fatal) {
        analytics::reportCaughtException(message, error, "", fatal);
    };
    s.nowMs = [] { return services::nowMs(); };
    return std::make_unique<ProgramPageState>(std::move(s), std::move(options));
}

QFuture<bool> ProgramPageStates::executeEvolution(const SchedulePtr &schedule, const std::string &evolutionId)
{
    // A page state of its own for the program, as its page would have, living until the evolution landed.
    ProgramPageState::Options options;
    options.id = schedule->id;
    options.originalSchedule = schedule;
    options.questionnaire = schedule->questionnaire;
    ProgramPageState *state = makeState(std::move(options)).release();
    auto promise = startedPromise<bool>();
    const auto settle = [state, promise](bool applied) {
        promise->addResult(applied);
        promise->finish();
        state->deleteLater();
    };
    whenDone(&m_root, state->executeEvolutionNew(evolutionId, false), settle,
             [settle](const std::exception &) { settle(false); });
    return promise->future();
}

} // namespace movara
