#include "components/pages/edit-prescription-page/prescription-editor.environment.h"

#include "blocs/prescription.state.h"
#include "components/pages/edit-prescription-page/edit-prescription-page.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "utils/future-start.h"

#include <QJSEngine>
#include <QPointer>
#include <QUrl>

namespace movara {

QFuture<std::optional<ExerciseBehavior>> openEditPrescriptionPage(const PrescriptionEditorEnvironment &environment,
                                                                  const ExerciseBehavior &prescription, bool isDuplicate)
{
    DialogStack &stack = environment.dialogs->stack();
    auto result = std::make_shared<std::optional<ExerciseBehavior>>();
    auto shownId = std::make_shared<int>(0);
    EditPrescriptionPageViewModel::Services services;
    services.userId = environment.userId;
    services.close = [stack = QPointer<DialogStack>(&stack), shownId, result](std::optional<ExerciseBehavior> edited) {
        *result = std::move(edited);
        if (stack && stack->isOpen(*shownId))
            stack->close(*shownId, {});
    };
    auto *page = new EditPrescriptionPageViewModel(prescription, isDuplicate, std::move(services));
    QJSEngine::setObjectOwnership(page, QJSEngine::CppOwnership);
    DialogStack::Request request;
    request.kind = DialogStack::Kind::FullScreen;
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/PrescriptionEditor/EditPrescriptionPage.qml"));
    request.bodyModel = page;
    request.dismissible = false;
    DialogStack::Shown shown = stack.show(std::move(request));
    *shownId = shown.id;
    return shown.outcome.then([page, result](const DialogOutcome &) {
        page->deleteLater();
        return *result;
    });
}

PrescriptionSelectorViewModel::Services prescriptionSelectorServices(const PrescriptionEditorEnvironment &environment)
{
    CommonDialogs *dialogs = environment.dialogs;
    return {.prescriptions = environment.prescriptions,
            .openEditor = [environment](const ExerciseBehavior &fresh) { return openEditPrescriptionPage(environment, fresh, false); },
            .showSpinnerWhile = [dialogs](QFuture<ExerciseBehavior> saving) {
                return dialogs->showSpinnerWhile(std::move(saving), SpinnerOptions{.dismissible = false});
            },
            .showError = [dialogs] { dialogs->showErrorDialog(); }};
}

} // namespace movara
