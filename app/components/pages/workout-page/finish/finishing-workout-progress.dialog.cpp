#include "components/pages/workout-page/finish/finishing-workout-progress.dialog.h"

#include "components/pages/workout-page/finish/finishing-workout-progress.view-model.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "utils/when-done.h"

#include <QJSEngine>

namespace movara {

FinishingWorkoutProgressDialog::FinishingWorkoutProgressDialog(std::function<DialogStack *()> stack,
                                                               std::function<WorkoutBloc &()> bloc)
    : m_stack(std::move(stack)), m_bloc(std::move(bloc))
{
}

FinishingWorkoutProgressDialog::~FinishingWorkoutProgressDialog()
{
    close();
}

void FinishingWorkoutProgressDialog::show()
{
    // A second finish while the first one's dialog is up shows the one dialog.
    if (isOpen() || m_waiting)
        return;
    DialogStack *stack = m_stack ? m_stack() : nullptr;
    if (!stack)
        return;
    QFuture<void> noneLeaving = stack->whenNoneLeaving();
    if (noneLeaving.isFinished())
        return open(*stack);
    // Two modal dialogs would cross on screen, one going and this one coming.
    m_waiting = true;
    const auto openNow = [this, stack = QPointer<DialogStack>(stack)] {
        if (!m_waiting)
            return;
        m_waiting = false;
        if (stack)
            open(*stack);
    };
    whenDone(&m_alive, std::move(noneLeaving), openNow, [openNow](const std::exception &) { openNow(); });
}

void FinishingWorkoutProgressDialog::open(DialogStack &stack)
{
    auto *model = new FinishingWorkoutProgressViewModel(m_bloc());
    QJSEngine::setObjectOwnership(model, QJSEngine::CppOwnership);
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Custom;
    request.dismissible = false;
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/WorkoutPage/finish/FinishingWorkoutProgressDialog.qml"));
    request.bodyModel = model;
    const DialogStack::Shown shown = stack.show(std::move(request));
    m_openOn = &stack;
    m_id = shown.id;
    m_model = model;
}

void FinishingWorkoutProgressDialog::close()
{
    m_waiting = false;
    if (m_openOn && m_id && m_openOn->isOpen(*m_id))
        m_openOn->close(*m_id, QVariant());
    m_id.reset();
    m_openOn = nullptr;
    // The dialog's view may still be going down; it lets go of the model before the next event turn.
    if (m_model)
        m_model->deleteLater();
}

bool FinishingWorkoutProgressDialog::isOpen() const
{
    return m_openOn && m_id && m_openOn->isOpen(*m_id);
}

} // namespace movara
