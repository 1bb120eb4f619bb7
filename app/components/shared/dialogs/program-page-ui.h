#pragma once

#include "blocs/program-page.state.h"
#include "components/shared/dialogs/routine-page-ui.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The program page's dialogs, spinners, snack bars and navigation on the kit's dialogs and the page's
/// navigator; the routine page's part is the routine page's own.
class ProgramPageUi : public IProgramPageUi {
public:
    struct Routes {
        RoutinePageUi::Routes page;
        /// Opens the routine list as a picker under the title; settles with the chosen ids or none.
        std::function<QFuture<std::optional<std::vector<std::string>>>(const std::string &title)> pickRoutine;
        /// Closes the program page with the schedule as its result.
        std::function<void(const SchedulePtr &result)> closePage;
    };

    ProgramPageUi(CommonDialogs &dialogs, SnackbarHost *snackbars, Routes routes);

    QFuture<std::optional<int>> showDialog(const PageDialog &dialog) override { return m_page.showDialog(dialog); }
    void showErrorDialog(const std::string &error, const std::string &stackTrace) override
    {
        m_page.showErrorDialog(error, stackTrace);
    }
    void showNoConnectionMessage() override { m_page.showNoConnectionMessage(); }
    int showSpinner(const std::string &message) override { return m_page.showSpinner(message); }
    void closeSpinner(int id) override { m_page.closeSpinner(id); }
    void push(const std::string &routeName) override { m_page.push(routeName); }
    void replaceStack(const std::vector<std::string> &routeNames) override { m_page.replaceStack(routeNames); }
    void closeTop() override { m_page.closeTop(); }

    int showSpinner(const std::string &message, const std::string &subtitle) override;
    void showErrorMessage(const std::string &message, const std::string &error) override;
    void showSuccessSnackbar(const std::string &message) override;
    void showSnackbar(const std::string &message) override;
    QFuture<bool> showNotSignedInDialog() override;
    QFuture<std::optional<std::vector<std::string>>> pickRoutine(const std::string &title) override;
    void closePage(const SchedulePtr &result) override;

private:
    CommonDialogs &m_dialogs;
    SnackbarHost *m_snackbars;
    Routes m_routes;
    RoutinePageUi m_page;
};

} // namespace movara
