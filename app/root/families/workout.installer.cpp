// The running workout's screen and settings on the root, and the pages its exercises open over it.
#include "components/pages/workout-page/workout-pages.h"
#include "root/root-context.h"
#include "root/services/root-services.h"
#include "root/services/workout-page-wiring.h"

namespace movara {

void installWorkoutPages(PageCatalog &catalog, RootContext &root)
{
    WorkoutPageWiring &workoutPage = root.services().workoutPage();
    workoutPage.addPages(catalog);
    addWorkoutPages(
        catalog, [&workoutPage] { return workoutPage.makeWorkoutPage(); },
        [&workoutPage] { return workoutPage.makeWorkoutSettingsPage(); });
}

} // namespace movara
