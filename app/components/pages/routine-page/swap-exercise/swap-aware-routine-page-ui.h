#pragma once

#include "blocs/routine-page.state.h"

#include <functional>

namespace movara {

/// The routine page's dialogs and navigation while it shows a swap page over itself: closing the top page
/// closes that swap page instead of the routine page under it.
class SwapAwareRoutinePageUi final : public IRoutinePageUi {
public:
    /// closeSwapPage closes an open swap page and says whether there was one.
    SwapAwareRoutinePageUi(IRoutinePageUi *ui, std::function<bool()> closeSwapPage)
        : m_ui(ui), m_closeSwapPage(std::move(closeSwapPage))
    {
    }

    QFuture<std::optional<int>> showDialog(const PageDialog &dialog) override { return m_ui->showDialog(dialog); }
    void showErrorDialog(const std::string &error, const std::string &stackTrace) override
    {
        m_ui->showErrorDialog(error, stackTrace);
    }
    void showNoConnectionMessage() override { m_ui->showNoConnectionMessage(); }
    int showSpinner(const std::string &message) override { return m_ui->showSpinner(message); }
    void closeSpinner(int id) override { m_ui->closeSpinner(id); }
    void push(const std::string &routeName) override { m_ui->push(routeName); }
    void replaceStack(const std::vector<std::string> &routeNames) override { m_ui->replaceStack(routeNames); }
    void closeTop() override
    {
        if (!m_closeSwapPage())
            m_ui->closeTop();
    }

private:
    IRoutinePageUi *m_ui;
    std::function<bool()> m_closeSwapPage;
};

} // namespace movara
