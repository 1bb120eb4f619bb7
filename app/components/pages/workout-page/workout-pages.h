#pragma once

#include <functional>

namespace movara {

class PageCatalog;
class WorkoutPageViewModel;

/// The workout route's page: the screen of the running workout, made fresh at each opening.
void addWorkoutPages(PageCatalog &catalog, std::function<WorkoutPageViewModel *()> makePage);

} // namespace movara
