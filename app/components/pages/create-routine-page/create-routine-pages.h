#pragma once

#include "components/pages/create-routine-page/create-routine-page.view-model.h"
#include "components/pages/create-routine-page/edit-workout-page.view-model.h"

#include <QUrl>

#include <functional>

namespace movara {

class PageCatalog;

namespace createroutinepage {

QUrl createRoutinePageUrl();
QUrl editWorkoutPageUrl();

/// Adds the routine editor's page for its route. The services are asked for when a page is made, since the
/// catalog is made before the holders they read; `close` of the services is given the route's own save hook
/// and leaves the route.
void addCreateRoutinePages(PageCatalog &catalog,
                           std::function<CreateRoutinePageServices(std::function<void(const Routine &)> onSave)> services);

} // namespace createroutinepage
} // namespace movara
