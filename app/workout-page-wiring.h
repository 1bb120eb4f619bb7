#pragma once

#include "components/pages/workout-page/workout-page.services.h"

namespace movara {

class AppSettings;
class MyAppState;

/// The running workout's views on this root: its rest dialog and snack bar, the routine and schedule
/// caches, and its navigator for the pages they open.
WorkoutPageServices makeWorkoutPageServices(MyAppState &app, AppSettings &settings);

} // namespace movara
