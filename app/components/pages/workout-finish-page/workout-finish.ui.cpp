#include "components/pages/workout-finish-page/workout-finish.ui.h"

#include "components/pages/workout-finish-page/workout-finish.dialog.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"

#include <QJSEngine>

namespace movara {

namespace {

constexpr const char *kFinishDialogDiscard = "discard";

template <typename T> void finishUiCall(const std::function<T> &route)
{
    if (route)
        route();
}

} // namespace

KitWorkoutFinishUi::KitWorkoutFinishUi(CommonDialogs &dialogs,
                                       std::function<WorkoutFinishDialogViewModel *()> makeDialogModel, Routes routes)
    : m_dialogs(dialogs), m_makeDialogModel(std::move(makeDialogModel)), m_routes(std::move(routes))
{
}

FinishDialogShown KitWorkoutFinishUi::showFinishDialog()
{
    auto *texts = Texts::instance().workout()->finishPage()->completeDialog();
    WorkoutFinishDialogViewModel *model = m_makeDialogModel();
    QJSEngine::setObjectOwnership(model, QJSEngine::CppOwnership);
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Custom;
    request.title = texts->title();
    request.buttons = {DialogButton{texts->cancel(), DialogButtonStyle::Plain, false},
                       DialogButton{texts->finish(), DialogButtonStyle::FilledAccent, true}};
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/WorkoutFinishPage/WorkoutFinishDialog.qml"));
    request.bodyModel = model;
    DialogStack &stack = m_dialogs.stack();
    DialogStack::Shown shown = stack.show(std::move(request));
    QObject::connect(model, &WorkoutFinishDialogViewModel::discardRequested, &stack,
                     [stack = &stack, id = shown.id] { stack->close(id, QString::fromLatin1(kFinishDialogDiscard)); });
    // The body shows the model until the dialog is gone, after its exit.
    QFuture<void> gone = shown.outcome.then([model](const DialogOutcome &) { model->deleteLater(); });
    QFuture<FinishDialogAnswer> answer = shown.answer.then([](const DialogOutcome &outcome) {
        if (outcome.value.toString() == QLatin1String(kFinishDialogDiscard))
            return FinishDialogAnswer::discard;
        return outcome.value.toBool() ? FinishDialogAnswer::finish : FinishDialogAnswer::cancel;
    });
    return FinishDialogShown{std::move(answer), std::move(gone)};
}

void KitWorkoutFinishUi::showNotSignedInDialog()
{
    (void)m_dialogs.showNotSignedInDialog();
}

QFuture<StatusNotUpdatedAnswer> KitWorkoutFinishUi::showStatusNotUpdatedDialog()
{
    auto *texts = Texts::instance().workout()->finishPage()->statusNotUpdated();
    const QList<DialogButton> buttons = {
        DialogButton{texts->finishAnyways(), DialogButtonStyle::Plain, static_cast<int>(StatusNotUpdatedAnswer::finishAnyways)},
        DialogButton{texts->tryAgain(), DialogButtonStyle::Emphasised, static_cast<int>(StatusNotUpdatedAnswer::tryAgain)}};
    return m_dialogs.showAlertDialog(texts->message(), texts->title(), buttons).then([](const QVariant &value) {
        return value.isValid() && !value.isNull() ? static_cast<StatusNotUpdatedAnswer>(value.toInt())
                                                  : StatusNotUpdatedAnswer::dismissed;
    });
}

void KitWorkoutFinishUi::showErrorDialog(const std::string &error)
{
    (void)m_dialogs.showErrorDialog(QString::fromStdString(error));
}

QFuture<bool> KitWorkoutFinishUi::confirmDiscard()
{
    auto *texts = Texts::instance().workout()->finishPage()->cancelWorkout();
    const QList<DialogButton> buttons = {DialogButton{texts->cancel(), DialogButtonStyle::Plain, false},
                                         DialogButton{texts->cancelNow(), DialogButtonStyle::Emphasised, true}};
    return m_dialogs.showConfirmDialog(texts->message(), texts->title(), buttons)
        .then([](const std::optional<bool> &answer) { return answer.value_or(false); });
}

void KitWorkoutFinishUi::closeWorkoutRoute()
{
    finishUiCall(m_routes.closeWorkoutRoute);
}

void KitWorkoutFinishUi::pushHome()
{
    finishUiCall(m_routes.pushHome);
}

void KitWorkoutFinishUi::closeTopRoute()
{
    finishUiCall(m_routes.closeTopRoute);
}

QFuture<void> KitWorkoutFinishUi::openWorkoutLog(const WorkoutThread &thread)
{
    return m_routes.openWorkoutLog ? m_routes.openWorkoutLog(thread) : QtFuture::makeReadyFuture();
}

QFuture<void> KitWorkoutFinishUi::showPhaseCompletedDialog(const SequentialSchedule &schedule, int64_t phaseIndex)
{
    return m_routes.showPhaseCompletedDialog ? m_routes.showPhaseCompletedDialog(schedule, phaseIndex)
                                             : QtFuture::makeReadyFuture();
}

QFuture<void> KitWorkoutFinishUi::showProgramCompletedDialog(const SequentialSchedule &schedule)
{
    return m_routes.showProgramCompletedDialog ? m_routes.showProgramCompletedDialog(schedule)
                                               : QtFuture::makeReadyFuture();
}

} // namespace movara
