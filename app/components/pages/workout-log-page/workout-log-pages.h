#pragma once

#include "components/pages/workout-log-page/workout-log.view-model.h"

#include <functional>

namespace movara {

class PageCatalog;

namespace workoutlog {

/// Adds the workout log's page, made with the services of each new page.
void addWorkoutLogPages(PageCatalog &catalog, std::function<WorkoutLogViewModel::Services()> services);

} // namespace workoutlog
} // namespace movara
