#pragma once

#include "blocs/routine-page.state.h"
#include "components/shared/dialogs/common-dialogs.h"

#include <functional>
#include <string>
#include <vector>

namespace movara {

class SnackbarHost;

/// The routine page's dialogs, snack bar and navigation on the kit's dialogs and the page's navigator.
class RoutinePageUi : public IRoutinePageUi {
public:
    /// Where the page moves; the composition root binds them to the navigator that shows the page.
    struct Routes {
        std::function<void(const std::string &routeName)> push;
        std::function<void(const std::vector<std::string> &routeNames)> replaceStack;
        std::function<void()> closeTop;
    };

    RoutinePageUi(CommonDialogs &dialogs, SnackbarHost *snackbars, Routes routes);

    QFuture<std::optional<int>> showDialog(const PageDialog &dialog) override;
    void showErrorDialog(const std::string &error, const std::string &stackTrace) override;
    void showNoConnectionMessage() override;
    int showSpinner(const std::string &message) override;
    void closeSpinner(int id) override;
    void push(const std::string &routeName) override;
    void replaceStack(const std::vector<std::string> &routeNames) override;
    void closeTop() override;

    static DialogButton::Style styleOf(PageDialogAction::Style style);

private:
    CommonDialogs &m_dialogs;
    SnackbarHost *m_snackbars;
    Routes m_routes;
};

} // namespace movara
