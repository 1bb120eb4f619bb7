#include "root/services/upcoming-workouts.service.h"

#include "auto_router/client-routes.h"
#include "auto_router/stack-router.h"
#include "components/pages/home-page/routine-page-card-source.h"
#include "components/shared/dialogs/routine-page-ui.h"
#include "root/root-context.h"
#include "root/services/app-services.h"
#include "root/services/root-services.h"
#include "root/services/routine-pages.service.h"

#include <QDateTime>

namespace movara {

UpcomingWorkouts::UpcomingWorkouts(RootContext &root) : m_root(root) {}

HomePageUpcomingWorkoutsComponent::Services UpcomingWorkouts::services(
    std::function<std::vector<std::shared_ptr<SequentialSchedule>>()> schedules, std::optional<std::string> forUid)
{
    RootContext &root = m_root;
    AppServices &app = root.app();
    std::shared_ptr<RoutinePageUi> ui = root.services().routinePages().makeUi();
    HomePageUpcomingWorkoutsComponent::Services upcoming;
    upcoming.schedules = std::move(schedules);
    upcoming.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    upcoming.locale = [&app] { return QLocale(QString::fromStdString(app.config().currentLocale().languageCode)); };
    auto shared = std::make_shared<RoutinePageCardSource::Shared>();
    upcoming.makeCardSource = [&root, ui, forUid, shared](const ScheduleEntry &day, std::function<void()> changed) {
        RoutinePageCardSource::Routes routes{
            .openRoutinePage =
                [&root](RoutinePageState &state) {
                    RoutineRoute::Options options;
                    options.routine = state.routine();
                    options.routineId = state.routine() ? std::optional<std::string>(state.routine()->id) : std::nullopt;
                    options.routinePageState = &state;
                    root.navigator()->push(RoutineRoute(options));
                },
            .openWorkoutLog =
                [&root](const std::string &workoutId) {
                    root.navigator()->push(WorkoutLogRoute({.workoutThreadId = workoutId}));
                },
        };
        return std::make_unique<RoutinePageCardSource>(
            RoutinePageCardSource::sharing(RoutinePageState::Services::live(*ui), shared), day, forUid,
            std::move(routes), std::move(changed));
    };
    return upcoming;
}

} // namespace movara
