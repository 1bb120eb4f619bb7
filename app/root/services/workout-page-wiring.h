#pragma once

#include "components/pages/workout-finish-page/workout-finish.flow.h"
#include "components/pages/workout-finish-page/workout-finish.ui.h"
#include "components/pages/workout-page/workout-page.services.h"
#include "components/pages/workout-page/workout-page.view-model.h"
#include "components/pages/workout-page/workout-settings-page.view-model.h"
#include "blocs/exercise-swap.flow.h"

#include <QPointer>

#include <memory>

namespace movara {

class AppServices;
class IUnfinishedWorkoutReminder;
class PageCatalog;
class RootContext;
class WorkoutSwapPages;

/// The running workout's views on this root: its rest dialog and snack bar, the routine and schedule
/// caches, its navigator for the pages they open, and the finish of the workout over the running holder.
class WorkoutPageWiring : public IWorkoutFinishStarter {
public:
    WorkoutPageWiring(RootContext &root, AppServices &services, IUnfinishedWorkoutReminder *reminder);
    ~WorkoutPageWiring() override;

    const WorkoutPageServices &services() const { return m_services; }
    WorkoutFinishFlow &finishFlow() { return *m_finishFlow; }
    /// The screen of the running workout, following the workout holder; its route owns it.
    WorkoutPageViewModel *makeWorkoutPage();
    /// The workout settings, opened over the running workout; their route owns them.
    WorkoutSettingsPageViewModel *makeWorkoutSettingsPage();
    /// The running workout's floating controls over a page opened from it (an exercise's page), owned by
    /// parent; their finish button starts the same finish as the workout screen's.
    WorkoutControlsFloatingViewModel *makeFloatingControls(WorkoutPlayer &player, QObject *parent);
    void finishConfirmedWorkout() override;
    /// The pages that the exercise views open over the running workout (the note history).
    void addPages(PageCatalog &catalog);

private:
    WorkoutPageViewModel::Services workoutPageServices();
    /// The action row's pages, the swap of exercises and the distance sensor.
    void wireExerciseActions();
    void wireDistanceSensor();

    QPointer<RootContext> m_root;
    AppServices &m_app;
    IUnfinishedWorkoutReminder *m_reminder;
    WorkoutPageServices m_services;
    std::unique_ptr<KitWorkoutFinishUi> m_finishUi;
    std::unique_ptr<WorkoutFinishFlow> m_finishFlow;
    std::unique_ptr<WorkoutSwapPages> m_swapPages;
    std::unique_ptr<ExerciseSwapFlow> m_swapFlow;
    /// The exercise whose note history is being opened: its route carries no record of its own.
    QPointer<BaseExercisePlayer> m_noteHistoryPlayer;
    /// The same for the exercise whose level is being chosen.
    QPointer<BaseExercisePlayer> m_progressionPlayer;
};

} // namespace movara
