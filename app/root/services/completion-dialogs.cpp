#include "root/services/completion-dialogs.h"

#include "auto_router/client-routes.h"
#include "auto_router/stack-router.h"
#include "blocs/schedule.state.h"
#include "components/pages/workout-finish-page/completion-dialog.view-model.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "components/shared/feedback/snackbar-host.h"
#include "components/shared/feedback/snackbar-host.h"
#include "root/root-context.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <QPointer>

namespace movara {

namespace {

CompletionDialogViewModel::Services completionServices(const CompletionDialogHost &host)
{
    return CompletionDialogViewModel::Services{
        .acknowledge =
            [](SequentialSchedule &schedule) {
                ScheduleStatusState &schedules = ScheduleStatusState::instance();
                schedules.pendingPhaseCompletionSchedule = nullptr;
                return schedules.updateScheduleStatus(std::make_shared<SequentialSchedule>(schedule));
            },
        .openProgram =
            [navigator = host.navigator](const SequentialSchedule &schedule) {
                if (StackRouter *router = navigator ? navigator() : nullptr)
                    router->push(ScheduleRoute(schedule.id.value_or(""),
                                               {.schedule = std::make_shared<SequentialSchedule>(schedule),
                                                .isResult = false,
                                                .initialIsEditing = false}));
            },
        .reportError = host.reportError,
    };
}

QFuture<void> showCompletion(const CompletionDialogHost &host, CompletionDialogViewModel *model)
{
    DialogStack *dialogs = host.dialogs ? host.dialogs() : nullptr;
    if (!dialogs) {
        delete model;
        return QtFuture::makeReadyFuture();
    }
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Custom;
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/WorkoutFinishPage/CompletionDialog.qml"));
    request.bodyModel = model;
    request.dismissible = false;
    const DialogStack::Shown shown = dialogs->show(std::move(request));
    QObject::connect(model, &CompletionDialogViewModel::closed, dialogs,
                     [dialogs = QPointer<DialogStack>(dialogs), id = shown.id] {
                         if (dialogs && dialogs->isOpen(id))
                             dialogs->close(id, {});
                     });
    return thenFor<void>(model, shown.outcome, [model](const DialogOutcome &) { model->deleteLater(); });
}

} // namespace

CompletionDialogHost completionDialogHostOf(RootContext *root)
{
    QPointer<RootContext> app(root);
    return CompletionDialogHost{
        .dialogs = [app]() -> DialogStack * { return app ? &app->dialogs() : nullptr; },
        .navigator = [app]() -> StackRouter * { return app ? app->navigator() : nullptr; },
        .reportError =
            [app](const std::string &error) {
                if (app)
                    app->snackbars().showError(QString::fromStdString(error));
            },
    };
}

QFuture<void> showPhaseCompletedDialog(const CompletionDialogHost &host, const SequentialSchedule &schedule)
{
    return showCompletion(host, CompletionDialogViewModel::phase(schedule, completionServices(host)));
}

QFuture<void> showProgramCompletedDialog(const CompletionDialogHost &host, const SequentialSchedule &schedule)
{
    return showCompletion(host, CompletionDialogViewModel::program(schedule, completionServices(host)));
}

} // namespace movara
