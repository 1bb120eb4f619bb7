#pragma once

#include "components/pages/workout-finish-page/workout-finish.flow.h"
#include "components/pages/workout-finish-page/workout-finish.ui.h"
#include "components/pages/workout-page/workout-page.services.h"
#include "components/pages/workout-page/workout-page.view-model.h"
#include "components/pages/workout-page/workout-settings-page.view-model.h"

#include <QPointer>

#include <memory>

namespace movara {

class AppServices;
class IUnfinishedWorkoutReminder;
class MyAppState;

/// The running workout's views on this root: its rest dialog and snack bar, the routine and schedule
/// caches, its navigator for the pages they open, and the finish of the workout over the running holder.
class WorkoutPageWiring {
public:
    WorkoutPageWiring(MyAppState &app, AppServices &services, IUnfinishedWorkoutReminder *reminder);
    ~WorkoutPageWiring();

    const WorkoutPageServices &services() const { return m_services; }
    WorkoutFinishFlow &finishFlow() { return *m_finishFlow; }
    /// The screen of the running workout, following the workout holder; its route owns it.
    WorkoutPageViewModel *makeWorkoutPage();
    /// The workout settings, opened over the running workout; their route owns them.
    WorkoutSettingsPageViewModel *makeWorkoutSettingsPage();

private:
    WorkoutPageViewModel::Services workoutPageServices();

    QPointer<MyAppState> m_root;
    AppServices &m_app;
    IUnfinishedWorkoutReminder *m_reminder;
    WorkoutPageServices m_services;
    std::unique_ptr<KitWorkoutFinishUi> m_finishUi;
    std::unique_ptr<WorkoutFinishFlow> m_finishFlow;
};

} // namespace movara
