#include "components/shared/dialogs/set-input-dialog.view-model.h"

#include "blocs/client.state.h"
#include "components/shared/dialogs/dialog-stack.h"

#include <QJSEngine>

namespace movara {

SetInputDialogModel::SetInputDialogModel(std::shared_ptr<ExerciseSet> set, bool weighted, QObject *parent)
    : QObject(parent), m_set(std::move(set)), m_weighted(weighted), m_repsText(setInputRepsText(*m_set)),
      m_weightText(weighted ? setInputWeightText(*m_set) : QString())
{
}

void SetInputDialogModel::setRepsText(const QString &text)
{
    if (text == m_repsText)
        return;
    m_repsText = text;
    emit changed();
}

void SetInputDialogModel::setWeightText(const QString &text)
{
    if (text == m_weightText)
        return;
    m_weightText = text;
    emit changed();
}

void SetInputDialogModel::confirm()
{
    const SetInputEntry reps = readSetInput(m_repsText, true);
    const SetInputEntry weight = m_weighted ? readSetInput(m_weightText, false) : SetInputEntry{};
    m_repsError = reps.error;
    m_weightError = weight.error;
    emit changed();
    if (!reps.error.isEmpty() || !weight.error.isEmpty())
        return;
    m_set->reps = reps.value;
    if (m_weighted)
        m_set->weight = weight.value;
    emit closed(true);
}

void SetInputDialogModel::cancel()
{
    emit closed(false);
}

QFuture<bool> openSetInputDialog(DialogStack &stack, std::shared_ptr<ExerciseSet> set, bool weighted)
{
    auto *dialog = new SetInputDialogModel(std::move(set), weighted);
    QJSEngine::setObjectOwnership(dialog, QJSEngine::CppOwnership);
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Custom;
    request.title = dialog->title();
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/Shared/dialogs/SetInputDialog.qml"));
    request.bodyModel = dialog;
    // Its own Cancel and Confirm, since Confirm keeps it open while an entry is wrong.
    DialogStack::Shown shown = stack.show(std::move(request));
    QObject::connect(dialog, &SetInputDialogModel::closed, &stack, [stack = &stack, id = shown.id](bool confirmed) {
        if (stack->isOpen(id))
            stack->close(id, confirmed);
    });
    return shown.outcome.then([dialog](const DialogOutcome &outcome) {
        dialog->deleteLater();
        return outcome.value.toBool();
    });
}

} // namespace movara
