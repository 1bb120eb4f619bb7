#include "root/services/preset-editor.services.h"

#include "root/services/app-services.h"
#include "root/services/editor-dialogs.h"
#include "auto_router/client-routes.h"
#include "auto_router/route-class.h"
#include "auto_router/stack-router.h"
#include "blocs/ai-assistant.state.h"
#include "blocs/content-helpers.h"
#include "blocs/presets.state.h"
#include "components/content-cards/content-cards.singleton.h"
#include "components/pages/edit-exercise-preset-page/edit-exercise-preset-pages.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "utils/when-done.h"

#include <QPromise>

namespace movara {

namespace {

/// Opens the editor on one progression over the whole window; settles with the edited level, or none.
QFuture<std::optional<ExercisePreset>> editProgressionInDialog(AppServices &app, CommonDialogs &dialogs,
                                                               SnackbarHost &snackbars,
                                                               std::function<StackRouter *()> navigator,
                                                               const ExercisePreset &progression)
{
    EditExercisePresetPageOptions options;
    options.initialPreset = std::make_shared<const ExercisePreset>(progression);
    options.updateOnSave = false;
    options.isProgression = true;
    return showFullScreenEditor<ExercisePreset>(
        dialogs.stack(), editpresetpage::editExercisePresetPageUrl(),
        [&app, &dialogs, &snackbars, navigator, options](std::function<void(std::optional<ExercisePreset>)> close) -> QObject * {
            return new EditExercisePresetPageViewModel(
                editExercisePresetPageServices(app, dialogs, snackbars, navigator, std::move(close)), options);
        });
}

} // namespace

EditExercisePresetPageServices editExercisePresetPageServices(AppServices &app, CommonDialogs &dialogs,
                                                              SnackbarHost &snackbars,
                                                              std::function<StackRouter *()> navigator,
                                                              std::function<void(std::optional<ExercisePreset>)> close)
{
    EditExercisePresetPageServices s;
    PresetState &presets = app.presets();
    s.getPreset = [&presets](const std::string &id) { return presets.getPreset(id); };
    s.addOrUpdatePreset = [&presets](const ExercisePreset &preset, bool finalizePreset) {
        return presets.addOrUpdatePreset(preset, finalizePreset);
    };
    s.deletePreset = [&presets](const std::string &id) { return presets.deletePreset(id); };
    s.uploadPreviews = [](std::shared_ptr<ExercisePreset> preset, std::function<void(double)> progress) {
        return content::uploadExercisePresetPreviews({std::move(preset)}, std::move(progress));
    };
    s.userId = [&app] { return app.auth().userId(); };
    s.isCoach = [&app] { return app.auth().user() && app.auth().user()->isCoach.value_or(false); };
    s.isDevUser = [&app] { return app.auth().user() && app.auth().user()->isDevUser.value_or(false); };
    s.askUnsavedChanges = [&dialogs] { return dialogs.showUnsavedChangesDialog(); };
    s.confirm = [&dialogs](const QString &title, const QString &message) { return dialogs.showConfirmDialog(message, title); };
    s.showBusy = [&dialogs](const QString &message, bool withProgress) {
        BusyDialog shown = showBusyDialog(dialogs, message, withProgress);
        return EditExercisePresetPageServices::Busy{std::move(shown.progress), std::move(shown.close)};
    };
    s.showError = [&dialogs](const QString &message) { (void)dialogs.showErrorDialog(message, message); };
    s.showNotSignedIn = [&dialogs] { (void)dialogs.showNotSignedInDialog(); };
    s.showSuccess = [&snackbars](const QString &message) { snackbars.showSuccess(message); };
    s.close = std::move(close);
    s.openPreview = [navigator](const ExercisePreset &preset) {
        PageRouteInfo route;
        route.routeName = PresetRoute::kName;
        route.args = makeRouteArgs<PresetRouteArgs>([&](PresetRouteArgs &args) {
            args.preset = std::make_shared<const ExercisePreset>(preset);
            args.presetId = preset.id;
            args.fetchFullPreset = false;
            args.showWorkoutControls = false;
        });
        navigator()->push(route);
    };
    s.pickUsers = [](const QStringList &selected, std::function<void(const QStringList &)> done) {
        ContentCards::current().pickClients(selected, std::move(done));
    };
    s.editProgression = [&app, &dialogs, &snackbars, navigator](const ExercisePreset &progression) {
        return editProgressionInDialog(app, dialogs, snackbars, navigator, progression);
    };
    s.replaceInConversationHistory = [](const std::string &from, const std::string &to) {
        AIAssistantState::instance().replaceInConversationHistory(from, to);
    };
    return s;
}

} // namespace movara
