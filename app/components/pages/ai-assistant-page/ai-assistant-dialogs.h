#pragma once

#include <QFuture>
#include <QString>

class QObject;

namespace movara {

class CommonDialogs;

/// The assistant's fixed English texts that have no translation key.
namespace ai_assistant_texts {
inline QString undoTitle() { return QStringLiteral("Undo Changes"); }
inline QString undoBody()
{
    return QStringLiteral("This will reverse the changes made to your workout and remove this message from the conversation.");
}
inline QString undo() { return QStringLiteral("Undo"); }
inline QString conversation() { return QStringLiteral("Conversation"); }
} // namespace ai_assistant_texts

/// "Undo Changes": true for "Undo", false for "Cancel" or a dismissal.
QFuture<bool> showUndoModificationDialog(CommonDialogs &dialogs);
/// "Delete Messages": true for "Delete".
QFuture<bool> showDeleteMessagesDialog(CommonDialogs &dialogs);
/// The report dialog over its model (an AIReportDialogModel), which it deletes once closed.
void showReportDialog(CommonDialogs &dialogs, QObject *model);

} // namespace movara
