#pragma once

#include "blocs/routine-page.state.h"
#include "components/pages/home-page/upcoming-workouts.view-model.h"
#include "utils/in-flight.h"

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

    /// What the cards of one list of days share: the days of one program, each a card of its own, ask for it at
    /// once, and the cards of another user's days drop the cached statuses once for all of them.
    struct Shared {
        InFlight<SchedulePtr> programReads;
        bool statusesReset = false;
    };
    /// The services with their program reads joined to the other cards' and the statuses dropped only by the
    /// first card: a card dropping them later would cancel the reads of the cards before it.
    static RoutinePageState::Services sharing(RoutinePageState::Services services, std::shared_ptr<Shared> shared);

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
    /// The routine as it came, before the state has taken it; shared with the read, which may outlive the card.
    std::shared_ptr<RoutinePtr> m_arrived = std::make_shared<RoutinePtr>();
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::unique_ptr<RoutinePageState> m_state;
    Routes m_routes;
};

} // namespace movara
