#pragma once

#include "components/shared/lists/list-row.h"

namespace movara {

class CommonDialogs;
class SnackbarHost;

/// What the list views ask of the user, through the App's common dialogs and a snack-bar host: the
/// confirmation dialog, the busy spinner, the error dialog and a plain message.
class KitListFeedback : public IListFeedback {
public:
    KitListFeedback(CommonDialogs &dialogs, SnackbarHost &snackbars) : m_dialogs(dialogs), m_snackbars(snackbars) {}

    QFuture<bool> confirm(const QString &title, const QString &message) override;
    QFuture<void> whileBusy(QFuture<void> work) override;
    void showError(const QString &error) override;
    void showMessage(const QString &message) override;

private:
    CommonDialogs &m_dialogs;
    SnackbarHost &m_snackbars;
};

} // namespace movara
