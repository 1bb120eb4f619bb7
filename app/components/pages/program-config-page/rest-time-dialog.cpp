#include "components/pages/program-config-page/rest-time-dialog.h"

#include "components/shared/dialogs/dialog-stack.h"
#include "i18n/translations.generated.h"

#include <QJSEngine>

namespace movara {

QFuture<std::optional<RestTimeResult>> showRestTimeDialog(DialogStack &stack, Texts &texts,
                                                          const RestTimeDialogArgs &args)
{
    // The model lives until the dialog has answered; the view only borrows it.
    auto *model = new RestTimeDialogViewModel(args, texts);
    QJSEngine::setObjectOwnership(model, QJSEngine::CppOwnership);

    auto *general = texts.app()->general();
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Custom;
    request.title = texts.program()->programAbilityComponent()->editRestTimer();
    request.buttons = {DialogButton{general->cancel(), DialogButtonStyle::Plain, false},
                       DialogButton{general->save(), DialogButtonStyle::FilledAccent, true}};
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/ProgramConfigPage/RestTimeDialog.qml"));
    request.bodyModel = model;

    return stack.show(std::move(request)).outcome.then([model](const DialogOutcome &outcome) {
        std::optional<RestTimeResult> result;
        if (outcome.value.toBool())
            result = RestTimeResult{model->rest(), model->saveForFutureWorkouts()};
        // The dialog's view may still be going down; it lets go of the model before the next event turn.
        model->deleteLater();
        return result;
    });
}

} // namespace movara
