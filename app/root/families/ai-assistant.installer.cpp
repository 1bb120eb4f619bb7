// The assistant page on the root: what a conversation's page reaches of the App, and its route.
#include "api/firestore/business.h"
#include "api/firestore/content.h"
#include "root/services/app-services.h"
#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "auto_router/page-catalog.h"
#include "blocs/ai-assistant.state.h"
#include "blocs/auth.state.h"
#include "blocs/presets.state.h"
#include "blocs/routine.state.h"
#include "blocs/schedule.state.h"
#include "blocs/workout.bloc.h"
#include "api/functions.h"
#include "api/remote_config.h"
#include "components/pages/ai-assistant-page/ai-assistant-buttons.singleton.h"
#include "components/pages/ai-assistant-page/ai-assistant-dialogs.h"
#include "components/pages/ai-assistant-page/ai-assistant-page.view-model.h"
#include "components/pages/ai-assistant-page/ai-assistant-rules.h"
#include "models/schedule/sequential-schedule.model.h"
#include "models/services/model-services.h"
#include "models/user.model.h"
#include "players/workout.player.h"
#include "root/root-context.h"
#include "root/services/assistant-conversations.service.h"
#include "root/services/root-services.h"
#include "auto_router/stack-router.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"

#include <QClipboard>
#include <QGuiApplication>

namespace movara {

namespace {

/// The instance id whose switch has that key.
std::string instanceOfSwitch(const std::string &key)
{
    if (key == "allow_workout_assistant")
        return "workout-assistant";
    if (key == "allow_routine_ai_assistant")
        return "routine-assistant";
    if (key == "allow_personal_program_assistant")
        return "program-assistant";
    return AIAssistantState::kDefaultInstanceId;
}

const std::optional<std::string> &assistantSwitch(const EditionConfig &edition, const std::string &instanceId)
{
    const std::string key = ai_assistant::assistantSwitchKey(instanceId);
    if (key == "allow_workout_assistant")
        return edition.ALLOW_WORKOUT_ASSISTANT;
    if (key == "allow_routine_ai_assistant")
        return edition.ALLOW_ROUTINE_AI_ASSISTANT;
    if (key == "allow_personal_program_assistant")
        return edition.ALLOW_PERSONAL_PROGRAM_ASSISTANT;
    return edition.ALLOW_AI_ASSISTANT;
}

/// The preset of the running workout's base exercise of that id, when it has one.
std::optional<std::string> runningWorkoutPresetOf(const std::string &exerciseId)
{
    WorkoutBloc *bloc = WorkoutBloc::Instance::find();
    WorkoutPlayer *player = bloc ? bloc->workoutPlayer() : nullptr;
    if (!player)
        return std::nullopt;
    for (BaseExerciseWorkout *exercise : player->workout.getCurrentBaseExercises())
        if (exercise->id == exerciseId)
            return exercise->getPresetId();
    return std::nullopt;
}

QFuture<void> deleteReferenced(AppServices &app, const QString &kind, const std::string &id)
{
    if (kind == u"exercise")
        return app.presets().deletePreset(id);
    if (kind == u"workout")
        return RoutineState::instance().deleteRoutine(id);
    if (kind == u"program")
        return ScheduleStatusState::instance().getScheduleStatus(id).then(
            [](std::shared_ptr<SequentialSchedule> schedule) {
                if (!schedule)
                    throw std::runtime_error("The program was not found.");
                return ScheduleStatusState::instance().deleteScheduleStatus(*schedule);
            }).unwrap();
    return firestore::deleteLecture(id);
}

/// A conversation's page; with onClose it is a panel's, whose close control runs it.
AIAssistantPageViewModel *makeAssistantPage(RootContext &root, const AIAssistantRouteArgs &args,
                                            std::function<void()> onClose)
{
    AppServices &app = root.app();
    AIAssistantState &state = root.services().assistants().instance(args.instanceId);
    AIAssistantPageServices s;
    s.isFullscreen = args.isFullscreen;
    s.clientId = args.clientId;
    s.contextLabel = QString::fromStdString(args.contextLabel.value_or(""));
    // Opened as its own route, closing pops it and there is no full-screen button; in a panel its close
    // control closes the panel and the full-screen button opens the same conversation as a route.
    s.popRoute = [&root] { root.navigator()->back(); };
    if (onClose) {
        s.onClose = std::move(onClose);
        s.openFullscreen = [&root, args] {
            root.navigator()->push(AIAssistantRoute(args.instanceId, true, args.clientId, args.contextLabel));
        };
    }
    s.isOff = [&app, id = args.instanceId] { return assistantSwitch(app.editionConfig, id).value_or("none") == "none"; };
    s.isCoachingPlatform = app.editionGlobals.isCoachingPlatform;
    s.search = &app.contentSearch();
    s.confirm = [&root](const QString &title) { return root.commonDialogs().showConfirmDialog(QString(), title); };
    s.askDeleteMessages = [&root] { return showDeleteMessagesDialog(root.commonDialogs()); };
    s.askUndo = [&root] { return showUndoModificationDialog(root.commonDialogs()); };
    s.showReportDialog = [&root](QObject *model) { showReportDialog(root.commonDialogs(), model); };
    s.pushSupportTicket = [](const Json &ticket) {
        return firestore::pushSupportTicket(ticket).then([](const std::string &) {});
    };
    s.signedInUser = [&app] { return app.auth().user(); };
    s.copyToClipboard = [](const QString &text) { QGuiApplication::clipboard()->setText(text); };
    s.showSuccess = [&root](const QString &text) { root.snackbars().showSuccess(text); };
    s.showError = [&root](const QString &text) { root.snackbars().showError(text); };
    s.showErrorWithAction = [&root](const QString &text, const QString &action, std::function<void()> onAction) {
        root.snackbars().showError(text, action, std::move(onAction));
    };
    s.mapExerciseId = runningWorkoutPresetOf;
    s.editReference = [&root](const QString &kind, const QString &id) {
        StackRouter *navigator = root.navigator();
        const std::string itemId = id.toStdString();
        if (kind == u"exercise")
            navigator->push(PresetRoute(itemId));
        else if (kind == u"workout")
            navigator->push(CreateRoutineRoute(itemId));
        else if (kind == u"program")
            navigator->push(ScheduleRoute(itemId, ScheduleRoute::Options{.initialIsEditing = true}));
        else
            navigator->push(LectureRoute(itemId.empty() ? "missing" : itemId));
    };
    s.deleteReference = [&root, &app](const QString &kind, const QString &id) {
        return root.commonDialogs().showSpinnerWhile(deleteReferenced(app, kind, id.toStdString()));
    };
    s.defaultAvatarUrl = services::defaultAvatarUrl();
    return new AIAssistantPageViewModel(state, std::move(s));
}

/// Lets the floating assistant buttons read the switches and open the chat from this root.
void installAssistantButtons(RootContext &root)
{
    AppServices &app = root.app();
    AIAssistantButtons::Services s;
    s.switchValue = [&app](const std::string &key) { return assistantSwitch(app.editionConfig, instanceOfSwitch(key)); };
    s.isSignedIn = [&app] { return app.auth().isSignedIn(); };
    s.isCoach = [&app] { return app.auth().isCoach(); };
    s.instance = [&root](const std::string &instanceId) -> AIAssistantState & {
        return root.services().assistants().instance(instanceId);
    };
    s.openFullscreen = [&root](const std::string &instanceId, const std::optional<std::string> &clientId,
                               const QString &contextLabel) {
        root.navigator()->push(AIAssistantRoute(instanceId, true, clientId,
                                                contextLabel.isEmpty() ? std::nullopt
                                                                       : std::optional(contextLabel.toStdString())));
    };
    s.makeChatPage = [&root](const std::string &instanceId, const std::optional<std::string> &clientId,
                             const QString &contextLabel, std::function<void()> onClose) {
        AIAssistantRouteArgs args;
        args.instanceId = instanceId;
        args.clientId = clientId;
        args.isFullscreen = false;
        args.contextLabel = contextLabel.toStdString();
        return makeAssistantPage(root, args, std::move(onClose));
    };
    AIAssistantButtons &buttons = AIAssistantButtons::current();
    buttons.setServices(std::move(s));
    remote_config::remoteConfigVersion().listen(&root, [&buttons](int) { buttons.accessMayHaveChanged(); });
    QObject::connect(&app.auth(), &AuthState::userChanged, &buttons, &AIAssistantButtons::accessMayHaveChanged);
}

} // namespace

void installAssistantPages(PageCatalog &catalog, RootContext &root)
{
    catalog.add({AIAssistantRoute::kName, [&root](const RouteData &data) {
                        const auto args = data.argsAs<AIAssistantRouteArgs>(&AIAssistantRouteArgs::fromPath);
                        return PageSpec{
                            QUrl(QStringLiteral("qrc:/qt/qml/Movara/AiAssistantPage/AIAssistantFullscreenPage.qml")),
                            {{QStringLiteral("model"), QVariant::fromValue<QObject *>(makeAssistantPage(root, *args, {}))}}};
                    }});
    installAssistantButtons(root);
}

} // namespace movara
