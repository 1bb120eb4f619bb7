#pragma once

#include <QFuture>
#include <QList>
#include <QString>
#include <QVariant>

#include <string>
#include <vector>

namespace movara {

class DialogButton;
class DialogStack;
class Texts;

/// The questions the exercise selection editors put to the user before they change a selection.
namespace exerciseSelectionQuestions {

/// A question with its buttons; settles with the value of the button pressed, null when dismissed.
QFuture<QVariant> ask(DialogStack &dialogs, const QString &title, const QString &message, QList<DialogButton> buttons);
/// "Missing Equipment": settles with true for "Add Equipment", null for "Cancel" or a dismissal.
QFuture<QVariant> askMissingEquipment(DialogStack &dialogs, Texts &texts, const std::vector<std::string> &missing);
/// Settles with true for "Add", false for "Replace", null when dismissed.
QFuture<QVariant> askReplaceOrAdd(DialogStack &dialogs, Texts &texts, const QString &currentName, const QString &newName);

} // namespace exerciseSelectionQuestions
} // namespace movara
