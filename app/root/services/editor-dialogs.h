#pragma once

#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "utils/when-done.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace movara {

/// A busy dialog of an editor: a spinner, or an upload's progress bar; `close` closes it once.
struct BusyDialog {
    std::function<void(double)> progress;
    std::function<void()> close;
};
BusyDialog showBusyDialog(CommonDialogs &dialogs, const QString &message, bool withProgress);

/// Shows an editor page over the whole window with the model `makeModel` builds; the model closes the editor
/// through the function it is given. Settles with what it closed with, none when the dialog went otherwise.
template <typename Result>
QFuture<std::optional<Result>> showFullScreenEditor(
    DialogStack &stack, const QUrl &body, const std::function<QObject *(std::function<void(std::optional<Result>)>)> &makeModel)
{
    auto result = std::make_shared<QPromise<std::optional<Result>>>();
    result->start();
    auto shownId = std::make_shared<int>(0);
    DialogStack *dialogs = &stack;
    QObject *model = makeModel([result, shownId, dialogs](std::optional<Result> value) {
        if (result->future().isFinished())
            return;
        result->addResult(std::move(value));
        result->finish();
        if (dialogs->isOpen(*shownId))
            dialogs->close(*shownId, {});
    });
    DialogStack::Request request;
    request.kind = DialogStack::Kind::FullScreen;
    request.body = body;
    request.bodyModel = model;
    request.dismissible = false;
    const auto shown = stack.show(std::move(request));
    *shownId = shown.id;
    whenDone(continuationAnchor(), shown.outcome,
             [model, result](const DialogOutcome &) {
                 model->deleteLater();
                 if (!result->future().isFinished()) {
                     result->addResult(std::nullopt);
                     result->finish();
                 }
             },
             [model](const std::exception &) { model->deleteLater(); });
    return result->future();
}

} // namespace movara
