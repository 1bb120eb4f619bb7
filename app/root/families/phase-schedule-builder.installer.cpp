// How the phase schedule builder reaches the routine cache, the users, the dialogs, the exercise editors, the
// routine editor and the coach libraries, and how the schedule view opens it and gets its phase back.
#include "root/services/app-services.h"
#include "auto_router/coach-routes.h"
#include "auto_router/stack-router.h"
#include "blocs/routine.state.h"
#include "blocs/users.state.h"
#include "components/pages/coach-dashboard/exercises-template-tab.h"
#include "components/pages/coach-dashboard/presets-tab-lazy.h"
#include "components/pages/coach-dashboard/routines-list-lazy-page.h"
#include "components/pages/create-routine-page/exercise-editor-pages.h"
#include "components/pages/manage-schedule-page/schedule-pages.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/dialogs/dialog-button.h"
#include "components/shared/feedback/snackbar-host.h"
#include "models/services/model-services.h"
#include "utils/future-start.h"
#include "utils/when-done.h"
#include "root/root-context.h"
#include "root/services/content-libraries.service.h"
#include "root/services/exercise-editors.service.h"
#include "root/services/root-services.h"

#include <QGuiApplication>
#include <QPromise>
#include <QTimer>

namespace movara {

namespace {

bool shiftHeldNow()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

/// The back end's own rule for changing a routine for everyone: its creator, or a coach of its organisation.
bool signedInCoachMayWrite(const Routine &routine)
{
    const auto uid = services::signedInUserId();
    if (uid && routine.creatorUid == uid)
        return true;
    const auto organization = services::currentOrganizationId();
    return services::signedInUserIsCoach() && organization && routine.organizationId == organization;
}

} // namespace

void installPhaseScheduleBuilderPages(PageCatalog &catalog, RootContext &root)
{
    manageschedule::addPhaseScheduleBuilderPage(catalog, [&root](std::function<void(const SchedulePhase &)> onDone) {
        CommonDialogs &dialogs = root.commonDialogs();
        PhaseScheduleBuilderPageViewModel::Services s;
        PhaseScheduleBuilderState::Services &b = s.builder;
        b.getUser = [](const std::string &uid) { return UsersState::instance().getUser(uid); };
        b.getRoutine = [](const std::string &id) { return RoutineState::instance().getRoutine(id, false, true); };
        b.editRoutine = [](const std::shared_ptr<Routine> &routine) { return RoutineState::instance().editRoutine(routine, true); };
        b.mayWriteRoutine = &signedInCoachMayWrite;
        b.newRoutine = [] { return Routine::empty(); };
        b.isShiftHeld = &shiftHeldNow;
        b.choose = [&dialogs](const QString &title, const QString &message, const QString &first, const QString &second) {
            const QList<DialogButton> buttons{DialogButton{first, DialogButtonStyle::Plain, false},
                                              DialogButton{second, DialogButtonStyle::Emphasised, true}};
            return dialogs.showAlertDialog(message, title, buttons).then([](const QVariant &answer) {
                return answer.isValid() && !answer.isNull() ? std::optional<bool>(answer.toBool()) : std::nullopt;
            });
        };
        b.showSuccess = [&root](const QString &message) { root.snackbars().showSuccess(message); };
        b.showSpinnerWhile = [&dialogs](const QString &message, std::function<QFuture<void>()> work) {
            return dialogs.showSpinnerWhile(futureOf(work), SpinnerOptions{message, {}, false});
        };
        b.showError = [&dialogs](const QString &message) { (void)dialogs.showErrorDialog({}, message); };
        // A frame of the shown window has been drawn by the time a zero timer runs.
        b.afterNextFrame = [](std::function<void()> work) { QTimer::singleShot(0, qApp, std::move(work)); };
        b.dragList = root.services().exerciseEditors().environment().services().memberList;
        s.day.isShiftHeld = &shiftHeldNow;
        s.day.openRoutineEditor = [&root](const std::shared_ptr<Routine> &routine) -> QFuture<std::shared_ptr<Routine>> {
            // The builder stores the routine with the others when it is saved: the editor only hands it back.
            auto saved = std::make_shared<std::shared_ptr<Routine>>();
            PageRouteInfo route = CreateRoutineRoute(routine->id, routine, false);
            route.args = makeRouteArgs<CreateRoutineRouteArgs>([&](CreateRoutineRouteArgs &args) {
                args.routineId = routine->id;
                args.routine = routine;
                args.shouldSaveRoutine = false;
                args.onSave = [saved](const Routine &edited) { *saved = std::make_shared<Routine>(edited); };
            });
            return root.pushUntilLeft(route).then([saved] { return *saved; });
        };
        s.day.showSpinnerWhile = [&dialogs](std::function<QFuture<void>()> work) {
            return dialogs.showSpinnerWhile(futureOf(work), SpinnerOptions{});
        };
        s.askUnsavedChanges = [&dialogs] { return dialogs.showUnsavedChangesDialog(); };
        s.closePage = [&root, onDone](std::optional<SchedulePhase> phase) {
            root.navigator()->pop();
            if (phase && onDone)
                onDone(*phase);
        };
        s.makeLibraries = [&root](QObject *parent) {
            PhaseScheduleBuilderPageViewModel::Libraries libraries;
            libraries.routines = {QUrl(QStringLiteral("qrc:/qt/qml/Movara/CoachDashboard/RoutinesListLazyPage.qml")),
                                  new coaching::RoutinesListLazyPageViewModel(
                                      root.services().contentLibraries().services(),
                                      {.showAppBar = false, .allowMultiSelection = false, .allowDragging = true}, parent)};
            coaching::PresetsTabLazyViewModel::Options presets;
            presets.onPresetSelected = [](const ExercisePreset &preset) {
                log().info("Selected preset: " + preset.localizedName());
            };
            presets.allowMultiSelection = false;
            presets.showActions = false;
            presets.allowDragging = true;
            libraries.presets = {QUrl(QStringLiteral("qrc:/qt/qml/Movara/CoachDashboard/PresetsTabLazy.qml")),
                                 new coaching::PresetsTabLazyViewModel(root.services().contentLibraries().services(), presets, parent)};
            coaching::ExercisesTemplateTabLazyViewModel::Options templates;
            templates.onExerciseSelected = [](const ValuePtr<ExerciseRoutine> &exercise) {
                log().info("Selected exercise: " + (exercise ? exercise->name : std::string()));
            };
            templates.allowMultiSelection = false;
            templates.showActions = false;
            templates.allowDragging = true;
            libraries.templates = {QUrl(QStringLiteral("qrc:/qt/qml/Movara/CoachDashboard/ExercisesTemplateTabLazy.qml")),
                                   new coaching::ExercisesTemplateTabLazyViewModel(root.services().contentLibraries().services(),
                                                                                   templates, parent)};
            return libraries;
        };
        return s;
    });
}

} // namespace movara
