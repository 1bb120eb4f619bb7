#include "components/pages/ai-assistant-page/ai-assistant-dialogs.h"

#include "components/pages/ai-assistant-page/ai-assistant-page.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/dialogs/dialog-button.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

#include <QPointer>
#include <QUrl>

namespace movara {

namespace {

QFuture<bool> askDestructive(CommonDialogs &dialogs, const QString &message, const QString &title, const QString &yes)
{
    const QList<DialogButton> buttons{
        DialogButton{Texts::instance().app()->general()->cancel(), DialogButtonStyle::Plain, false},
        DialogButton{yes, DialogButtonStyle::Destructive, true}};
    // A dismissed dialog closes with a null value, which counts as no.
    return dialogs.showAlertDialog(message, title, buttons).then([](const QVariant &answer) { return answer.toBool(); });
}

} // namespace

QFuture<bool> showUndoModificationDialog(CommonDialogs &dialogs)
{
    return askDestructive(dialogs, ai_assistant_texts::undoBody(), ai_assistant_texts::undoTitle(), ai_assistant_texts::undo());
}

QFuture<bool> showDeleteMessagesDialog(CommonDialogs &dialogs)
{
    auto *texts = Texts::instance().app()->aiAssistant();
    return askDestructive(dialogs, texts->deleteMessagesContent(), texts->deleteMessagesTitle(),
                          Texts::instance().app()->general()->delete_());
}

void showReportDialog(CommonDialogs &dialogs, QObject *model)
{
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Custom;
    request.title = AIReportDialogModel::title();
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/AiAssistantPage/AIReportDialog.qml"));
    request.bodyModel = model;
    DialogStack &stack = dialogs.stack();
    const auto shown = stack.show(std::move(request));
    QPointer<DialogStack> guard(&stack);
    const int id = shown.id;
    if (auto *report = qobject_cast<AIReportDialogModel *>(model))
        QObject::connect(report, &AIReportDialogModel::closeRequested, &stack, [guard, id] {
            if (guard && guard->isOpen(id))
                guard->close(id, {});
        });
    whenDone(model, shown.outcome, [model](const DialogOutcome &) { model->deleteLater(); },
             [model](const std::exception &) { model->deleteLater(); });
}

} // namespace movara
