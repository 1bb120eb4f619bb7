#include "workout-page-wiring.h"

#include "blocs/auth.state.h"
#include "blocs/routine.state.h"
#include "blocs/schedule.state.h"
#include "components/pages/program-config-page/rest-time-dialog.h"
#include "i18n/translations.generated.h"
#include "my-app.state.h"
#include "utils/qt-tick-source.h"

#include <QPointer>

namespace movara {

WorkoutPageServices makeWorkoutPageServices(MyAppState &app, AppSettings &settings)
{
    // The root outlives the pages of a workout, but a question may still be open when it goes.
    QPointer<MyAppState> root(&app);
    WorkoutPageServices made;
    made.settings = &settings;
    made.restEditing.askRest = [root](const RestTimeDialogArgs &args) {
        if (!root)
            return QtFuture::makeReadyFuture(std::optional<RestTimeResult>());
        return showRestTimeDialog(*root->dialogs(), Texts::instance(), args);
    };
    made.restEditing.getSchedule = [](const std::string &id) {
        return ScheduleStatusState::instance().getScheduleStatus(id);
    };
    made.restEditing.getRoutine = [](const std::string &id) {
        return RoutineState::instance().getRoutine(id, false, true);
    };
    made.restEditing.editRoutine = [](const RoutinePtr &routine) { return RoutineState::instance().editRoutine(routine); };
    made.restEditing.signedInUid = [] { return AuthState::instance().uid(); };
    made.restEditing.showMessage = [root](const QString &text) {
        if (root)
            root->snackbars()->showError(text);
    };
    made.openSetNote = [root](const navigation::ExerciseSetPageOptions &options) {
        if (!root || !root->navigator())
            return;
        const AuthState &auth = AuthState::instance();
        navigation::openExerciseSetPage(*root->navigator(), navigation::SignedInUser{auth.uid(), auth.isCoach()},
                                        options);
    };
    made.openPresetPage = [root](const navigation::PresetTarget &target) {
        if (root && root->navigator())
            navigation::openTutorPagePreset(*root->navigator(), target, true);
    };
    made.ticks = [] { return std::make_unique<QtTickSource>(); };
    return made;
}

} // namespace movara
