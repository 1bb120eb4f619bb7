// The set note page's route on the root.
#include "root/my-app.state.h"

#include "components/pages/exercise-set-note.page/exercise-set-note-pages.h"
#include "root/root-context.h"
#include "root/services/root-services.h"
#include "root/services/set-note-pages.service.h"

namespace movara {

void MyAppState::installSetNotePage()
{
    setnote::addExerciseSetNotePages(*m_catalog, [this] { return m_context->services().setNotePages().pageServices(); });
}

} // namespace movara
