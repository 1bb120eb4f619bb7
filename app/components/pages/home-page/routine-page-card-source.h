#pragma once

#include "blocs/routine-page.state.h"
#include "components/pages/home-page/upcoming-workouts.view-model.h"
#include "utils/in-flight.h"

#include <QObject>

#include <functional>
#include <memory>

namespace movara {

/// A day card's state in the App. Until the card is opened or started it shows only the routine's name,
/// picture and duration, which a read without the exercises gives; the routine page state, which loads the
/// routine whole with its program and statuses, is made on the first open or start and kept for the card.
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
    /// Starts once the state has loaded: a tap before that is kept, not lost.
    void startWorkout() override;
    void openWorkoutLog(const std::string &workoutId) override;

    /// The state behind the routine page; null until the card was first opened or started.
    RoutinePageState *pageState() const { return m_state.get(); }

private:
    RoutinePageState &state();
    void announce() const;
    /// A later save of the shown routine (renamed, say) is shown; the state follows the cache itself.
    void followCache();

    RoutinePageState::Services m_services;
    ScheduleEntry m_day;
    std::optional<std::string> m_forUid;
    Routes m_routes;
    std::function<void()> m_changed;
    /// What the card shows before its state has the routine: the skeleton until the read comes, null when it failed.
    RoutinePtr m_shown = std::make_shared<Routine>(Routine::skeleton());
    std::unique_ptr<RoutinePageState> m_state;
    bool m_stateLoaded = false;
    bool m_startWhenLoaded = false;
    /// Receives the read and the cache's changes for as long as the card lives; last, so that it goes first.
    QObject m_receiver;
};

} // namespace movara
