#include "components/shared/dialogs/program-page-ui.h"

#include "components/shared/feedback/snackbar-host.h"

namespace movara {

ProgramPageUi::ProgramPageUi(CommonDialogs &dialogs, SnackbarHost *snackbars, Routes routes)
    : m_dialogs(dialogs), m_snackbars(snackbars), m_routes(std::move(routes)), m_page(dialogs, snackbars, m_routes.page)
{
}

int ProgramPageUi::showSpinner(const std::string &message, const std::string &subtitle)
{
    return m_dialogs.showSpinnerDialog({QString::fromStdString(message), QString::fromStdString(subtitle), false}).id;
}

void ProgramPageUi::showErrorMessage(const std::string &message, const std::string &error)
{
    m_dialogs.showErrorDialog(QString::fromStdString(error), QString::fromStdString(message));
}

void ProgramPageUi::showSuccessSnackbar(const std::string &message)
{
    if (m_snackbars)
        m_snackbars->showSuccess(QString::fromStdString(message));
}

void ProgramPageUi::showSnackbar(const std::string &message)
{
    // The kit's snack bar has two looks; a plain notice takes the success look, as discarding is no failure.
    showSuccessSnackbar(message);
}

QFuture<bool> ProgramPageUi::showNotSignedInDialog()
{
    return m_dialogs.showNotSignedInDialog();
}

QFuture<std::optional<std::vector<std::string>>> ProgramPageUi::pickRoutine(const std::string &title)
{
    if (!m_routes.pickRoutine)
        return QtFuture::makeReadyFuture(std::optional<std::vector<std::string>>());
    return m_routes.pickRoutine(title);
}

void ProgramPageUi::closePage(const SchedulePtr &result)
{
    if (m_routes.closePage)
        m_routes.closePage(result);
}

} // namespace movara
