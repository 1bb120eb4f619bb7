#include "components/pages/exercise-evolution-preview-page/evolution-preview.dialog.h"

#include "components/shared/dialogs/dialog-stack.h"

#include <QJSEngine>
#include <QPointer>

namespace movara {

void showEvolutionPreviewPage(DialogStack &stack, std::unique_ptr<ExerciseEvolutionPreviewPageViewModel> page,
                              std::function<void()> onClosed)
{
    ExerciseEvolutionPreviewPageViewModel *model = page.release();
    QJSEngine::setObjectOwnership(model, QJSEngine::CppOwnership);
    DialogStack::Request request;
    request.kind = DialogStack::Kind::FullScreen;
    request.dismissible = false;
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/ExerciseEvolutionPreviewPage/ExerciseEvolutionPreviewPage.qml"));
    request.bodyModel = model;
    DialogStack::Shown shown = stack.show(std::move(request));
    QObject::connect(model, &ExerciseEvolutionPreviewPageViewModel::closed, &stack,
                     [stack = QPointer<DialogStack>(&stack), id = shown.id] {
                         if (stack && stack->isOpen(id))
                             stack->close(id, {});
                     });
    shown.outcome.then([model = QPointer<ExerciseEvolutionPreviewPageViewModel>(model),
                        onClosed = std::move(onClosed)](const DialogOutcome &) {
        // The page's view may still hold its model until the next event turn.
        if (model)
            model->deleteLater();
        if (onClosed)
            onClosed();
    });
}

} // namespace movara
