#include "components/shared/lists/kit-list-feedback.h"

#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"

namespace movara {

QFuture<bool> KitListFeedback::confirm(const QString &title, const QString &message)
{
    return m_dialogs.showConfirmDialog(message, title).then([](std::optional<bool> answer) { return answer == true; });
}

QFuture<void> KitListFeedback::whileBusy(QFuture<void> work)
{
    return m_dialogs.showSpinnerWhile(std::move(work));
}

void KitListFeedback::showError(const QString &error)
{
    (void)m_dialogs.showErrorDialog(error);
}

void KitListFeedback::showMessage(const QString &message)
{
    m_snackbars.showMessage(message);
}

} // namespace movara
