// The workout log's route on the root, over the workout holders, the root's dialogs and navigator.
#include "components/pages/workout-log-page/workout-log-pages.h"
#include "root/root-context.h"
#include "root/services/root-services.h"
#include "root/services/workout-log-pages.service.h"

namespace movara {

void installWorkoutLogPages(PageCatalog &catalog, RootContext &root)
{
    workoutlog::addWorkoutLogPages(catalog, [&root] { return root.services().workoutLogPages().services(); });
}

} // namespace movara
