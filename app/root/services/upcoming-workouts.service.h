#pragma once

#include "components/pages/home-page/upcoming-workouts.view-model.h"

#include <functional>
#include <optional>
#include <string>

namespace movara {

class RootContext;

/// The upcoming training days of a user's schedules over the root: the athlete's own on the home page, a
/// client's on the coach's page of that client. A day card opens its routine page and the log of its
/// workout through this root's navigator.
class UpcomingWorkouts {
public:
    explicit UpcomingWorkouts(RootContext &root);

    /// The days of the given schedules, with the cards' routine pages working for forUid (the signed-in
    /// user's own when none).
    HomePageUpcomingWorkoutsComponent::Services services(
        std::function<std::vector<std::shared_ptr<SequentialSchedule>>()> schedules, std::optional<std::string> forUid);

private:
    RootContext &m_root;
};

} // namespace movara
