// The preset editor's route on the root: where it stores, asks and leads, and its page popping off the root
// navigator when it closes.
#include "auto_router/stack-router.h"
#include "components/pages/edit-exercise-preset-page/edit-exercise-preset-pages.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "root/root-context.h"
#include "root/services/preset-editor.services.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"

namespace movara {

void installEditPresetPages(PageCatalog &catalog, RootContext &root)
{
    editpresetpage::addEditExercisePresetPages(catalog, [&root] {
        return editExercisePresetPageServices(root.app(), root.commonDialogs(), root.snackbars(),
                                              [&root] { return root.navigator(); },
                                              [&root](const std::optional<ExercisePreset> &) { root.navigator()->pop(); });
    });
}

} // namespace movara
