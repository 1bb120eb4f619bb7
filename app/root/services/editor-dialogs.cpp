#include "root/services/editor-dialogs.h"

#include <QPointer>

namespace movara {

BusyDialog showBusyDialog(CommonDialogs &dialogs, const QString &message, bool withProgress)
{
    BusyDialog busy;
    DialogStack *stack = &dialogs.stack();
    if (withProgress) {
        auto shown = std::make_shared<CommonDialogs::ShownProgress>(dialogs.showUploadProgressDialog(message));
        QPointer<ProgressHolder> holder = shown->progress.get();
        busy.progress = [holder](double fraction) {
            if (holder)
                holder->setValue(fraction);
        };
        busy.close = [stack, shown] {
            if (stack->isOpen(shown->id))
                stack->close(shown->id, {});
            shown->progress.reset();
        };
        return busy;
    }
    const int id = dialogs.showSpinnerDialog({.message = message, .subtitle = {}, .dismissible = false}).id;
    busy.close = [stack, id] {
        if (stack->isOpen(id))
            stack->close(id, {});
    };
    return busy;
}

} // namespace movara
