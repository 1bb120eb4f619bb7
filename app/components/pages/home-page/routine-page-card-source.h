#pragma once

#include "blocs/routine-page.state.h"
#include "components/pages/home-page/upcoming-workouts.view-model.h"

#include <functional>
#include <memory>

namespace movara {

/// A day card's state in the App: its own routine page state, which loads the routine with its program and
/// statuses, opens the routine page and runs the start flow.
class RoutinePageCardSource : public IUpcomingCardSource {
public:
    struct Routes {
        /// Opens the routine page over this card's state.
        std::function<void(RoutinePageState &state)> openRoutinePage;
        std::function<void(const std::string &workoutId)> openWorkoutLog;
    };

    RoutinePageCardSource(RoutinePageState::Services services, const ScheduleEntry &day,
                          std::optional<std::string> forUid, Routes routes, std::function<void()> changed);
    ~RoutinePageCardSource() override;

    std::shared_ptr<Routine> routine() const override;
    std::optional<ScheduleEntry> day() const override;
    void setDay(const ScheduleEntry &day) override;
    void openRoutinePage() override;
    void startWorkout() override;
    void openWorkoutLog(const std::string &workoutId) override;

private:
    std::unique_ptr<RoutinePageState> m_state;
    Routes m_routes;
};

} // namespace movara
