#pragma once

#include "components/pages/routine-page/routine-page.view-model.h"
#include "components/shared/dialogs/routine-page-ui.h"

#include <memory>

namespace movara {

class RootContext;

/// What a routine page is made with over the root: its dialogs, snack bar and moves on the root navigator, and
/// the editors, swaps and pages it opens.
class RoutinePages {
public:
    explicit RoutinePages(RootContext &root);

    /// What a routine page's state shows and where it moves: the root's dialogs, snack bar and navigator.
    std::unique_ptr<RoutinePageUi> makeUi();
    /// Where a routine or program page moves on the root navigator.
    RoutinePageUi::Routes routes();
    /// What each routine page is made with: its own dialogs and the root navigator.
    RoutinePageViewModel::Services pageServices();

private:
    RootContext &m_root;
};

} // namespace movara
