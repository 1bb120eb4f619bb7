// How the schedule route's page reaches the program page's state, the dialogs, the questionnaire and the
// routine and workout log pages that its day preview embeds.

#include "my-app.state.h"

#include "app-services.h"
#include "blocs/workout-thread.state.h"
#include "auto_router/client-routes.h"
#include "blocs/routine.state.h"
#include "blocs/schedule.state.h"
#include "components/pages/manage-schedule-page/schedule-pages.h"
#include "components/pages/manage-schedule-page/selected-routine-preview.view-model.h"
#include "components/pages/workout-log-page/workout-log.view-model.h"
#include "components/shared/feedback/snackbar-host.h"
#include "models/services/model-services.h"
#include "models/workout-thread.model.h"

namespace movara {

void MyAppState::installSchedulePages()
{
    manageschedule::addSchedulePages(*m_catalog, [this] {
        SchedulePageViewModel::Services s;
        s.makeState = [this](ProgramPageState::Options options) { return makeProgramPageState(std::move(options)); };
        s.dialogs = m_commonDialogs.get();
        s.showSnackbar = [this](const QString &message) { m_snackbars.showMessage(message); };
        s.closePage = [this] { m_router->navigator()->pop(); };
        s.runQuestionnaire = [this](const std::optional<std::string> &uid, const std::optional<Json> &questionnaire) {
            std::optional<QuestionnaireAnswers> answers;
            if (questionnaire && questionnaire->is_object()) {
                answers.emplace();
                for (const auto &[key, value] : questionnaire->items())
                    (*answers)[key] = value;
            }
            // The questionnaire's page is a stand-in that makes no program: it always comes back empty.
            return pushUntilLeft(QuestionnaireRoute(answers, uid)).then([] { return false; });
        };
        s.goHome = [this] { m_router->navigator()->replace(HomeRoute()); };
        s.isCoachingPlatform = [] { return services::isCoachingPlatform(); };
        s.getScheduleStatus = [](const std::string &id) { return ScheduleStatusState::instance().getScheduleStatus(id); };
        s.updateScheduleStatus = [](const SchedulePtr &schedule, bool finalize) {
            return ScheduleStatusState::instance().updateScheduleStatus(schedule, finalize);
        };
        s.deleteScheduleStatus = [](const SequentialSchedule &schedule, const std::optional<std::string> &uid) {
            return ScheduleStatusState::instance().deleteScheduleStatus(schedule, uid);
        };
        s.replaceInAssistantHistory = replaceInGeneralAssistant;
        s.makePreview = [this](ProgramPageState &state, bool showCompletedWorkouts, QObject *parent) {
            SelectedRoutinePreviewViewModel::Services p;
            p.makeRoutinePage = [this](RoutinePageViewModel::Inputs inputs, std::function<void()> closeSheet,
                                       QObject *owner) {
                RoutinePageViewModel::Services services = routinePageServices();
                services.closePage = std::move(closeSheet);
                return new RoutinePageViewModel(std::move(services), std::move(inputs), owner);
            };
            p.makeWorkoutLog = [this](WorkoutLogRouteOptions inputs, std::function<void()> closeSheet, QObject *owner) {
                WorkoutLogViewModel::Services services = workoutLogServices();
                services.closePage = std::move(closeSheet);
                return new WorkoutLogViewModel(std::move(services), std::move(inputs), owner);
            };
            p.getRoutine = [](const std::string &id) { return RoutineState::instance().getRoutine(id, false, true); };
            p.openRoutineEditor = [this](const RoutinePtr &routine) -> QFuture<RoutinePtr> {
                // The editor is a stand-in page that saves nothing, so it always closes without a routine.
                return pushUntilLeft(CreateRoutineRoute(routine->id, routine, false)).then([] { return RoutinePtr(); });
            };
            p.showSnackbar = [this](const QString &message) { m_snackbars.showMessage(message); };
            return new SelectedRoutinePreviewViewModel(std::move(p), state, showCompletedWorkouts, parent);
        };
        s.isCoach = [this] { return m_services.app->auth().isCoach(); };
        s.fetchWorkoutThreadUntilTimestamp = [](int64_t from) {
            return WorkoutThreadState::instance().fetchWorkoutThreadUntilTimestamp(from);
        };
        s.openWorkoutLog = [this](const WorkoutThread &thread) {
            WorkoutLogRoute::Options options;
            options.workoutThread = std::make_shared<const WorkoutThread>(thread);
            m_router->navigator()->push(WorkoutLogRoute(options));
        };
        s.openSupport = [this] { m_router->navigator()->push(SupportRoute()); };
        s.languageCode = [] { return services::currentLanguageCode().value_or("en"); };
        return s;
    });
}

} // namespace movara
