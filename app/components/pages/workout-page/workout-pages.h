#pragma once

#include <functional>

namespace movara {

class PageCatalog;
class WorkoutPageViewModel;
class WorkoutSettingsPageViewModel;

/// The workout route's page: the screen of the running workout, made fresh at each opening; and the
/// workout settings route's page, opened over it.
void addWorkoutPages(PageCatalog &catalog, std::function<WorkoutPageViewModel *()> makePage,
                     std::function<WorkoutSettingsPageViewModel *()> makeSettingsPage);

} // namespace movara
