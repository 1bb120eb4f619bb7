#include "components/pages/ability-config-page/exercise-selection.questions.h"

#include "components/shared/dialogs/dialog-stack.h"
#include "i18n/translations.generated.h"

#include <QStringList>

namespace movara::exerciseSelectionQuestions {

QFuture<QVariant> ask(DialogStack &dialogs, const QString &title, const QString &message, QList<DialogButton> buttons)
{
    DialogStack::Request request;
    request.title = title;
    request.message = message;
    request.buttons = std::move(buttons);
    return dialogs.show(std::move(request)).outcome.then([](const DialogOutcome &outcome) { return outcome.value; });
}

QFuture<QVariant> askMissingEquipment(DialogStack &dialogs, Texts &texts, const std::vector<std::string> &missing)
{
    QStringList names;
    for (const auto &name : missing)
        names.append(QString::fromStdString(name));
    auto *program = texts.program();
    return ask(dialogs, program->missingEquipmentTitle(), program->missingEquipment(names.join(QStringLiteral(", "))),
               {DialogButton{texts.app()->general()->cancel(), DialogButtonStyle::Plain, {}},
                DialogButton{program->addEquipment(), DialogButtonStyle::FilledAccent, true}});
}

QFuture<QVariant> askReplaceOrAdd(DialogStack &dialogs, Texts &texts, const QString &currentName, const QString &newName)
{
    auto *selection = texts.program()->exerciseSelection();
    auto *config = texts.app()->abilityConfig();
    return ask(dialogs, selection->selectionDialogTitle(newName), selection->selectionDialogMessage(currentName, newName),
               {DialogButton{config->replace(), DialogButtonStyle::Plain, false},
                DialogButton{config->add(), DialogButtonStyle::Plain, true}});
}

} // namespace movara::exerciseSelectionQuestions
