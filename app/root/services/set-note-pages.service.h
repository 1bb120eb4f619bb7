#pragma once

#include "auto_router/client-routes.h"
#include "components/pages/exercise-set-note.page/exercise-set-note-page.view-model.h"

#include <QFuture>

namespace movara {

class RootContext;

/// The set note page over the root, on its route and as the quick look that a chat's set reference opens.
class SetNotePages {
public:
    explicit SetNotePages(RootContext &root);

    ExerciseSetNotePageViewModel::Services pageServices();
    /// The set note page inside a dialog; settles once the dialog is closed.
    QFuture<void> showPeek(const ExerciseSetNoteRouteArgs &args);

private:
    RootContext &m_root;
};

} // namespace movara
