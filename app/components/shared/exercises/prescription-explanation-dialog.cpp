#include "components/shared/exercises/prescription-explanation-dialog.h"

#include "components/shared/dialogs/dialog-stack.h"

#include <QJSEngine>

namespace movara {

namespace {

void showPrescriptionExplanation(DialogStack &stack, PrescriptionExplanation content)
{
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Custom;
    request.title = QString::fromStdString(content.title);
    request.buttons = {DialogButton{QString::fromStdString(content.understood), DialogButtonStyle::Emphasised, true}};
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/Shared/exercises/PrescriptionExplanationBody.qml"));
    // The model lives until the dialog has closed; the view only borrows it.
    auto *model = new PrescriptionExplanationDialogModel(std::move(content));
    QJSEngine::setObjectOwnership(model, QJSEngine::CppOwnership);
    request.bodyModel = model;
    stack.show(std::move(request)).outcome.then([model](const DialogOutcome &) { model->deleteLater(); });
}

} // namespace

void openPrescriptionExplanation(DialogStack &stack, BaseExerciseRoutine &exercise, std::optional<int64_t> setIndex)
{
    showPrescriptionExplanation(stack, prescriptionExplanation(exercise, setIndex));
}

void openPrescriptionExplanation(DialogStack &stack, BaseExerciseWorkout &exercise, std::optional<int64_t> setIndex)
{
    showPrescriptionExplanation(stack, prescriptionExplanation(exercise, setIndex));
}

} // namespace movara
