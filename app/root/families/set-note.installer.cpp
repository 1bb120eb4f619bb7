// The set note page's route on the root.
#include "components/pages/exercise-set-note.page/exercise-set-note-pages.h"
#include "root/root-context.h"
#include "root/services/root-services.h"
#include "root/services/set-note-pages.service.h"

namespace movara {

void installSetNotePages(PageCatalog &catalog, RootContext &root)
{
    setnote::addExerciseSetNotePages(catalog, [&root] { return root.services().setNotePages().pageServices(); });
}

} // namespace movara
