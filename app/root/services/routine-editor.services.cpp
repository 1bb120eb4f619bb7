#include "root/services/routine-editor.services.h"

#include "api/analytics-logging.h"
#include "api/functions.h"
#include "root/services/app-services.h"
#include "blocs/ai-assistant.state.h"
#include "blocs/auth.state.h"
#include "blocs/content-helpers.h"
#include "blocs/presets.state.h"
#include "blocs/routine.state.h"
#include "auto_router/client-routes.h"
#include "auto_router/stack-router.h"
#include "components/pages/create-routine-page/create-routine-pages.h"
#include "components/pages/create-routine-page/exercise-editor-pages.h"
#include "root/services/editor-dialogs.h"
#include "models/services/model-services.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/dialogs/dialog-button.h"
#include "components/shared/feedback/snackbar-host.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "utils/when-done.h"

#include <QPointer>
#include <QPromise>

namespace movara {

namespace {

/// The conversation the routine pages and the routine editor share.
constexpr const char *kRoutineAssistantId = "routine-assistant";

QFuture<void> uploadRoutineMedia(const RoutinePtr &routine, std::function<void(double)> progress)
{
    // The exercises' presets live inside the routine: the pointers share its ownership.
    std::vector<std::shared_ptr<ExercisePreset>> presets;
    if (routine->storedExercises)
        for (BaseExerciseRoutine *exercise : content::getAllBaseExercisesFromExercises(*routine->storedExercises))
            presets.push_back(std::shared_ptr<ExercisePreset>(routine, exercise));
    auto share = std::make_shared<std::pair<double, double>>(0.0, 0.0);
    const auto report = [share, progress] {
        if (progress)
            progress((share->first + share->second) / 2);
    };
    QFuture<void> thumbnail = content::uploadRoutineThumbnail(routine, [share, report](double value) {
        share->first = value;
        report();
    });
    QFuture<void> previews = content::uploadExercisePresetPreviews(presets, [share, report](double value) {
        share->second = value;
        report();
    });
    return thumbnail.then([previews]() mutable { previews.waitForFinished(); });
}

} // namespace

EditRoutineServices routineEditorServices(AppServices &app, CommonDialogs &dialogs, SnackbarHost &snackbars,
                                          ExerciseDragListState::Services dragList)
{
    EditRoutineServices s;
    s.userId = [&app] { return app.auth().uid(); };
    s.userName = [&app] { return app.auth().user() ? app.auth().user()->username : std::nullopt; };
    s.isCoach = [&app] { return app.auth().isCoach(); };
    s.getRoutine = [](const std::string &id) { return RoutineState::instance().getRoutine(id, false, true); };
    s.editRoutine = [](const RoutinePtr &routine, bool finalizeRoutine) {
        return RoutineState::instance().editRoutine(routine, finalizeRoutine);
    };
    s.deleteRoutine = [](const std::string &id) { return RoutineState::instance().deleteRoutine(id); };
    s.fetchPreset = [&app](const std::string &id) { return app.presets().getPreset(id, true); };
    s.applyPreset = [&app](const BaseExerciseRoutine &exercise, const ExercisePreset &preset) {
        return ValuePtr<ExerciseRoutine>(content::applyPresetSync(app.presets(), exercise, preset));
    };
    s.uploadMedia = &uploadRoutineMedia;
    s.signIn = [&dialogs] { return dialogs.showNotSignedInDialog(); };
    s.askUnsavedChanges = [&dialogs] { return dialogs.showUnsavedChangesDialog(); };
    s.confirm = [&dialogs](const QString &title, const QString &message) { return dialogs.showConfirmDialog(message, title); };
    s.inform = [&dialogs](const QString &title, const QString &text, const QString &button) {
        return dialogs.showAlertDialog(text, title, {DialogButton{button, DialogButtonStyle::Emphasised, true}})
            .then([](const QVariant &) {});
    };
    s.choose = [&dialogs](const QString &title, const QString &message, const QString &first, const QString &second) {
        const QList<DialogButton> buttons{DialogButton{first, DialogButtonStyle::Plain, false},
                                          DialogButton{second, DialogButtonStyle::Emphasised, true}};
        return dialogs.showAlertDialog(message, title, buttons).then([](const QVariant &answer) {
            return answer.isValid() && !answer.isNull() ? std::optional<bool>(answer.toBool()) : std::nullopt;
        });
    };
    s.showBusy = [&dialogs](const QString &message, bool withProgress) {
        BusyDialog shown = showBusyDialog(dialogs, message, withProgress);
        return EditRoutineServices::Busy{std::move(shown.progress), std::move(shown.close)};
    };
    s.showError = [&dialogs](const QString &message, const QString &error) { (void)dialogs.showErrorDialog(error, message); };
    s.showSuccess = [&snackbars](const QString &message) { snackbars.showSuccess(message); };
    s.replaceInConversationHistory = [](const std::string &from, const std::string &to) {
        // A conversation that was never started has nothing to rename.
        if (AIAssistantStates *table = AIAssistantStates::Instance::find())
            if (AIAssistantState *assistant = table->find(kRoutineAssistantId))
                assistant->replaceInConversationHistory(from, to);
    };
    s.logEvent = [](const std::string &name, const Json &properties) {
        if (name == "Saved Routine")
            analytics::logSavedRoutine(properties.value("routineId", ""), properties.value("routineName", ""));
        else
            (void)analytics::logEvent(name, properties);
    };
    s.reportError = [](const std::string &context, const std::exception &error) {
        (void)analytics::reportCaughtException(context, error.what(), {}, false);
    };
    s.refreshUser = [&app] { app.auth().updateUserSubject(); };
    s.dragList = std::move(dragList);
    return s;
}

CreateRoutinePageServices createRoutinePageServices(AppServices &app, CommonDialogs &dialogs, SnackbarHost &snackbars,
                                                    ExerciseEditorEnvironment &editors,
                                                    std::function<StackRouter *()> navigator,
                                                    std::function<QFuture<void>()> openSignIn,
                                                    std::function<void(const Routine &)> onSave)
{
    const ExerciseEditorServices exerciseServices = editors.services();
    CreateRoutinePageServices s;
    s.editor = routineEditorServices(app, dialogs, snackbars, exerciseServices.memberList);
    s.addMenu = exerciseServices.addMenu;
    s.isDevUser = [&app] { return app.auth().user() && app.auth().user()->isDevUser.value_or(false); };
    s.showAvailability = [&app] { return app.auth().isCoach() && services::isCoachingPlatform(); };
    s.openPreview = [navigator](const RoutinePtr &routine) {
        RoutineRoute::Options options;
        options.routine = std::make_shared<const Routine>(*routine);
        options.routineId = routine->id;
        navigator()->push(RoutineRoute(std::move(options)));
    };
    s.openSignIn = std::move(openSignIn);
    // The assistant works on the routine as a record of the signed-in user; its button also follows the
    // assistant's remote switch and the configured endpoint.
    s.assistantAvailable = [&app] { return app.auth().user().has_value(); };
    s.ensureAssistant = [] {
        AIAssistantState::instance({.instanceId = kRoutineAssistantId,
                                    .title = std::nullopt,
                                    .welcomeMessage = services::text("app.aiAssistant.routineWelcome"),
                                    .callFunction = [](const functions::AssistantRequest &request) {
                                        return functions::callRoutineAIAssistant(request);
                                    }});
    };
    s.makeLibraryPanel = editors.makeLibraryPanel;
    s.close = [navigator, onSave = std::move(onSave)](const RoutinePtr &saved) {
        if (saved && onSave)
            onSave(*saved);
        navigator()->pop();
    };
    return s;
}

QFuture<std::optional<Workout>> openEditWorkoutPage(AppServices &app, CommonDialogs &dialogs, SnackbarHost &snackbars,
                                                    ExerciseEditorEnvironment &editors, const Workout &workout)
{
    const ExerciseEditorServices exerciseServices = editors.services();
    EditWorkoutPageServices services;
    services.editor = routineEditorServices(app, dialogs, snackbars, exerciseServices.memberList);
    services.addMenu = exerciseServices.addMenu;
    return showFullScreenEditor<Workout>(
        dialogs.stack(), createroutinepage::editWorkoutPageUrl(),
        [services, workout](std::function<void(std::optional<Workout>)> close) mutable -> QObject * {
            services.close = std::move(close);
            return new EditWorkoutPageViewModel(std::move(services), workout);
        });
}

} // namespace movara
