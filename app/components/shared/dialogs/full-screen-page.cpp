#include "components/shared/dialogs/full-screen-page.h"

#include "components/shared/dialogs/dialog-stack.h"

#include <QJSEngine>
#include <QPointer>

namespace movara {

std::function<void()> showFullScreenPage(DialogStack &stack, QObject *page, const QUrl &body)
{
    QJSEngine::setObjectOwnership(page, QJSEngine::CppOwnership);
    DialogStack::Request request;
    request.kind = DialogStack::Kind::FullScreen;
    // Leaving goes through the page's own back button, which may ask first.
    request.dismissible = false;
    request.body = body;
    request.bodyModel = page;
    DialogStack::Shown shown = stack.show(std::move(request));
    shown.outcome.then([page = QPointer<QObject>(page)](const DialogOutcome &) {
        // The page's view may still hold its model until the next event turn.
        if (page)
            page->deleteLater();
    });
    return [stack = QPointer<DialogStack>(&stack), id = shown.id] {
        if (stack && stack->isOpen(id))
            stack->close(id, {});
    };
}

} // namespace movara
