#pragma once

#include "auto_router/route-class.h"
#include "models/content/goal-journey-models/goal-journey.model.h"
#include "models/evolution-category.model.h"
#include "models/schedule/sequential-schedule.model.h"

#include <QFuture>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace movara {

/// The evolution tree of one category of a program. Opened by value only: its path alone names no category.
struct EvolutionTreeGraphRouteArgs : RouteArgsOf<EvolutionTreeGraphRouteArgs> {
    static constexpr const char *kClassName = "EvolutionTreeGraphRouteArgs";
    std::shared_ptr<const EvolutionCategory> category;
    SchedulePtr schedule;
    /// Executes (or with `reverse`, reverses) an evolution of the program; none leaves the tree read-only.
    std::function<QFuture<bool>(const std::string &evolutionId, bool reverse)> onEvolution;

    static auto fields()
    {
        using A = EvolutionTreeGraphRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"category", &A::category},
                          ArgField{"schedule", &A::schedule}, ArgField{"onEvolution", &A::onEvolution}};
    }
};
struct EvolutionTreeGraphRoute : RouteWithArgs<EvolutionTreeGraphRoute, EvolutionTreeGraphRouteArgs> {
    static constexpr const char *kName = "EvolutionTreeGraphRoute";
    EvolutionTreeGraphRoute(EvolutionCategory category, SchedulePtr schedule,
                            std::function<QFuture<bool>(const std::string &, bool)> onEvolution);
};

/// The graph of a goal journey, opened by value only.
struct GoalJourneyGraphRouteArgs : RouteArgsOf<GoalJourneyGraphRouteArgs> {
    static constexpr const char *kClassName = "GoalJourneyGraphRouteArgs";
    std::shared_ptr<const GoalJourney> journey;

    static auto fields()
    {
        using A = GoalJourneyGraphRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"journey", &A::journey}};
    }
};
struct GoalJourneyGraphRoute : RouteWithArgs<GoalJourneyGraphRoute, GoalJourneyGraphRouteArgs> {
    static constexpr const char *kName = "GoalJourneyGraphRoute";
    explicit GoalJourneyGraphRoute(GoalJourney journey);
};

/// The "Exercise Progress" page over a schedule's journeys in their stored order, opened by value only.
struct GoalJourneyProgressesRouteArgs : RouteArgsOf<GoalJourneyProgressesRouteArgs> {
    static constexpr const char *kClassName = "GoalJourneyProgressesRouteArgs";
    /// The journeys as stored, a JSON list.
    std::shared_ptr<const Json> journeys;

    static auto fields()
    {
        using A = GoalJourneyProgressesRouteArgs;
        return std::tuple{ArgField{"key", &A::key}, ArgField{"journeys", &A::journeys}};
    }
};
struct GoalJourneyProgressesRoute : RouteWithArgs<GoalJourneyProgressesRoute, GoalJourneyProgressesRouteArgs> {
    static constexpr const char *kName = "GoalJourneyProgressesRoute";
    explicit GoalJourneyProgressesRoute(const std::vector<GoalJourney> &journeys);
};

} // namespace movara
