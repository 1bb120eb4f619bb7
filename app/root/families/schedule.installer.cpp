// How the schedule route's page reaches the program page's state, the dialogs, the questionnaire and the
// routine and workout log pages that its day preview embeds.

#include "root/my-app.state.h"

#include "root/services/app-services.h"
#include "api/analytics-logging.h"
#include "api/dataconnect/schedules-db-dataconnect.h"
#include "utils/when-done.h"
#include "auto_router/coach-routes.h"
#include "blocs/users.state.h"
#include "components/pages/coach-dashboard/routines-list-lazy-page.h"
#include "components/pages/content-page/routine-list-page.view-model.h"
#include "root/services/content-pages.services.h"
#include "utils/app-settings.h"
#include "blocs/workout-thread.state.h"
#include "auto_router/client-routes.h"
#include "blocs/routine.state.h"
#include "blocs/schedule.state.h"
#include "components/pages/ability-config-page/ability-config-list.openers.h"
#include "components/pages/manage-schedule-page/schedule-pages.h"
#include "components/pages/routine-page/questionnaire-update-new.page.h"
#include "components/shared/dialogs/manual-volume-dialog.h"
#include "i18n/translations.generated.h"
#include "utils/values.h"
#include "components/pages/manage-schedule-page/selected-routine-preview.view-model.h"
#include "components/pages/workout-log-page/workout-log.view-model.h"
#include "components/shared/feedback/snackbar-host.h"
#include "models/services/model-services.h"
#include "models/workout-thread.model.h"
#include "root/root-context.h"
#include "root/services/assistant-conversations.service.h"
#include "root/services/content-libraries.service.h"
#include "root/services/members.service.h"
#include "root/services/program-page-states.service.h"
#include "root/services/root-services.h"
#include "root/services/routine-pages.service.h"
#include "root/services/workout-log-pages.service.h"
#include "root/services/workout-reminders.service.h"

#include <QPromise>

namespace movara {

void MyAppState::installSchedulePages()
{
    manageschedule::addSchedulePages(*m_catalog, [this] {
        SchedulePageViewModel::Services s;
        s.makeState = [this](ProgramPageState::Options options) { return m_context->services().programPageStates().makeState(std::move(options)); };
        s.dialogs = m_commonDialogs.get();
        s.showSnackbar = [this](const QString &message) { m_snackbars.showMessage(message); };
        s.closePage = [this] { m_router->navigator()->pop(); };
        s.closeTopRoute = [this] { m_router->navigator()->popTopmost(); };
        s.reminder = {.input = m_context->services().reminders().inputServices(), .showSnackbar = s.showSnackbar};
        s.runQuestionnaire = [this](const std::optional<std::string> &uid, const std::optional<Json> &questionnaire) {
            std::optional<QuestionnaireAnswers> answers;
            if (questionnaire && questionnaire->is_object()) {
                answers.emplace();
                for (const auto &[key, value] : questionnaire->items())
                    (*answers)[key] = value;
            }
            // A program made by the questionnaire is saved and shown from the home page, not handed back here.
            return m_context->pushUntilLeft(QuestionnaireRoute(answers, uid)).then([] { return false; });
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
        s.replaceInAssistantHistory = AssistantConversations::replaceInGeneral;
        s.makePreview = [this](ProgramPageState &state, bool showCompletedWorkouts, QObject *parent) {
            SelectedRoutinePreviewViewModel::Services p;
            p.makeRoutinePage = [this](RoutinePageViewModel::Inputs inputs, std::function<void()> closeSheet,
                                       QObject *owner) {
                RoutinePageViewModel::Services services = m_context->services().routinePages().pageServices();
                services.closePage = std::move(closeSheet);
                return new RoutinePageViewModel(std::move(services), std::move(inputs), owner);
            };
            p.makeWorkoutLog = [this](WorkoutLogRouteOptions inputs, std::function<void()> closeSheet, QObject *owner) {
                WorkoutLogViewModel::Services services = m_context->services().workoutLogPages().services();
                services.closePage = std::move(closeSheet);
                return new WorkoutLogViewModel(std::move(services), std::move(inputs), owner);
            };
            p.getRoutine = [](const std::string &id) { return RoutineState::instance().getRoutine(id, false, true); };
            p.openRoutineEditor = [this](const RoutinePtr &routine) -> QFuture<RoutinePtr> {
                // The editor is a stand-in page that saves nothing, so it always closes without a routine.
                return m_context->pushUntilLeft(CreateRoutineRoute(routine->id, routine, false)).then([] { return RoutinePtr(); });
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
        s.openNutrition = [this](const Json &questionnaire, bool opensEditor, std::function<void(const Json &)> onSave) {
            m_router->navigator()->push(NutritionProgramRoute(questionnaire, std::move(onSave), opensEditor));
        };
        s.openProgramSettings = [this](ProgramPageState &state) { openProgramAdjustments(state); };
        s.languageCode = [] { return services::currentLanguageCode().value_or("en"); };
        s.getPreset = [this](const std::string &id) { return m_services.app->presets().getPreset(id); };
        s.editor = scheduleEditorServices();
        s.openScheduleBuilder = [this](const SchedulePhase &phase, const std::optional<std::string> &uid) {
            return openPhaseScheduleBuilder(phase, uid);
        };
        return s;
    });
}

void MyAppState::openProgramAdjustments(ProgramPageState &state)
{
    const SchedulePtr schedule = state.schedule();
    if (!schedule || !state.questionnaire())
        return;
    QuestionnaireUpdatePageNewViewModel::Inputs inputs;
    inputs.questionnaire = *state.questionnaire();
    inputs.availablePhases = schedule->availablePhases;
    inputs.warmupConfigs = schedule->warmupConfigs;
    inputs.schedule = schedule;
    QuestionnaireUpdatePageNewViewModel::Services services;
    services.mobilityEdition = services::editionId() == toString(MovaraAppId::TOLVERN);
    services.askUnsavedChanges = [this] { return m_commonDialogs->showUnsavedChangesDialog(); };
    services.askOverwriteManualVolume = askOverwriteManualVolume(*m_commonDialogs);
    AppServices &app = *m_services.app;
    services.openAdvancedConfigurations = [this, &app](std::vector<AbilityConfigGroup> &groups, std::vector<std::string> equipment,
                                                      AbilityConfigListViewModel::GroupsSave save) {
        AbilityConfigListServices configList;
        configList.presets = &app.presets();
        configList.getPersonalProgram = [] { return ScheduleStatusState::instance().getPersonalProgram(); };
        openCombinedAbilityConfigList(m_dialogs, groups, std::move(save), std::move(equipment), std::nullopt,
                                      std::move(configList), Texts::instance());
    };
    auto close = std::make_shared<std::function<void()>>();
    // The program page's state regenerates under its spinner and stores the result; the adjustments close
    // only once that worked, and stay open with their copies after a failure, which the state shows.
    services.onSave = [state = QPointer<ProgramPageState>(&state), close](const Json &answers,
                                                                        const std::vector<AvailableSchedulePhase> &phases,
                                                                        const std::vector<WarmupExerciseConfig> &warmups) {
        if (!state)
            return;
        whenDone(
            state,
            state->updateScheduleAfter([state, answers, phases, warmups] {
                if (Json *stored = state->questionnaireRef())
                    *stored = answers;
                if (const SchedulePtr program = state->schedule()) {
                    program->availablePhases = phases;
                    program->warmupConfigs = warmups;
                }
            }),
            [close](const SchedulePtr &) {
                if (*close)
                    (*close)();
            },
            [](const std::exception &) {});
    };
    *close = showQuestionnaireUpdatePageNew(m_dialogs, std::move(inputs), std::move(services));
}

EditScheduleViewModel::Services MyAppState::scheduleEditorServices()
{
    AppServices &app = *m_services.app;
    EditScheduleViewModel::Services e;
    e.signedInUid = [] { return services::signedInUserId(); };
    e.isCoach = [&app] { return app.auth().isCoach(); };
    e.isCoachingPlatform = [] { return services::isCoachingPlatform(); };
    e.getScheduleStatus = [](const std::string &id) { return ScheduleStatusState::instance().getScheduleStatus(id); };
    e.getUser = [](const std::string &uid) { return UsersState::instance().getUser(uid); };
    e.openClientPage = [this](const std::string &uid) { m_router->navigator()->push(CoachClientRoute(uid)); };
    e.openSchedule = [this](const SchedulePtr &schedule) {
        m_router->navigator()->push(ScheduleRoute(schedule->id.value_or(""), {.schedule = schedule, .initialIsEditing = false}));
    };
    e.options.settings = &app.settings;
    e.options.signedInUid = e.signedInUid;
    e.options.pickTime = [this](QTime initial) { return m_context->services().reminders().pickTimeOfDay(initial); };
    e.options.now = [] { return QTime::currentTime(); };
    e.options.locale = [] { return QLocale(); };
    e.options.clearWorkoutReminderNotification = [&app] { return app.notifications.clearWorkoutReminderNotification(); };
    // The cached schedule is the one whose reminder the App keeps up to date from then on.
    e.options.scheduleNextWorkoutReminder = [](const SequentialSchedule &schedule) {
        const SchedulePtr cached = schedule.id ? ScheduleStatusState::instance().getScheduleStatusSync(*schedule.id) : nullptr;
        (cached ? *cached : schedule).scheduleNextWorkoutReminder();
    };
    e.options.reportCaughtException = [](const std::string &message, const std::string &error, bool fatal) {
        (void)analytics::reportCaughtException(message, error, "", fatal);
    };
    e.clients.fetchSchedulesByTemplate = [](const std::string &templateId) {
        return dataconnect::fetchSchedulesByTemplateDataConnect(templateId);
    };
    e.clients.getUser = e.getUser;
    e.clients.pickClients = [this] { return m_context->services().members().pickClients(std::nullopt); };
    e.clients.isRelationalBackend = [] { return !ScheduleStatusState::instance().useCache(); };
    e.clients.getScheduleStatus = e.getScheduleStatus;
    e.clients.updateScheduleStatus = [](const SchedulePtr &schedule, bool finalize) {
        return ScheduleStatusState::instance().updateScheduleStatus(schedule, finalize);
    };
    e.clients.reportCaughtException = e.options.reportCaughtException;
    e.makeRoutineLibrary = [this, &app](QObject *parent) {
        EditScheduleViewModel::RoutineLibrary library;
        if (services::isCoachingPlatform()) {
            library.page = QUrl(QStringLiteral("qrc:/qt/qml/Movara/CoachDashboard/RoutinesListLazyPage.qml"));
            library.model = new coaching::RoutinesListLazyPageViewModel(
                m_context->services().contentLibraries().services(), {.showAppBar = false, .allowMultiSelection = false, .allowDragging = true}, parent);
            return library;
        }
        contentpage::ContentPagesServices content = contentPagesServices(app, *m_commonDialogs, [this] { return m_router->navigator(); });
        library.page = QUrl(QStringLiteral("qrc:/qt/qml/Movara/ContentPage/RoutineListPage.qml"));
        library.model = new RoutineListPageViewModel(std::move(content.routines), content.paged ? content.paged() : std::nullopt,
                                                     RoutineListPageOptions{}, parent);
        library.wrapsRows = true;
        return library;
    };
    return e;
}

} // namespace movara
