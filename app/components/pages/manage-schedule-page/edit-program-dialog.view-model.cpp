#include "components/pages/manage-schedule-page/edit-program-dialog.view-model.h"

#include "components/shared/dialogs/dialog-stack.h"
#include "i18n/translations.generated.h"

#include <QJSEngine>

namespace movara {

EditProgramDialogViewModel::EditProgramDialogViewModel(std::shared_ptr<SequentialSchedule> schedule, QObject *parent)
    : QObject(parent), m_schedule(std::move(schedule)),
      m_name(m_schedule && m_schedule->title ? QString::fromStdString(*m_schedule->title) : QString())
{
}

void EditProgramDialogViewModel::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
}

bool EditProgramDialogViewModel::done()
{
    if (m_name.isEmpty()) {
        m_errorText = Texts::instance().program()->editProgramDialog()->programName()->error();
        emit errorTextChanged();
        return false;
    }
    if (m_schedule)
        m_schedule->title = m_name.toStdString();
    emit finished(true);
    return true;
}

void EditProgramDialogViewModel::cancel()
{
    emit finished(false);
}

QFuture<bool> openEditProgramDialog(DialogStack &stack, std::shared_ptr<SequentialSchedule> schedule)
{
    auto *dialog = new EditProgramDialogViewModel(std::move(schedule));
    QJSEngine::setObjectOwnership(dialog, QJSEngine::CppOwnership);
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Custom;
    request.title = Texts::instance().program()->editProgramDialog()->title();
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/ManageSchedulePage/parts/EditProgramNameForm.qml"));
    request.bodyModel = dialog;
    request.dismissible = false;
    DialogStack::Shown shown = stack.show(std::move(request));
    QObject::connect(dialog, &EditProgramDialogViewModel::finished, &stack, [stack = &stack, id = shown.id](bool accepted) {
        if (stack->isOpen(id))
            stack->close(id, accepted);
    });
    return shown.outcome.then([dialog](const DialogOutcome &outcome) {
        dialog->deleteLater();
        return outcome.value.toBool();
    });
}

} // namespace movara
