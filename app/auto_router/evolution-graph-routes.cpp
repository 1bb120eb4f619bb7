#include "auto_router/evolution-graph-routes.h"

namespace movara {

EvolutionTreeGraphRoute::EvolutionTreeGraphRoute(EvolutionCategory category, SchedulePtr schedule,
                                                 std::function<QFuture<bool>(const std::string &, bool)> onEvolution)
    : RouteWithArgs(makeRouteArgs<EvolutionTreeGraphRouteArgs>([&](EvolutionTreeGraphRouteArgs &args) {
          args.category = std::make_shared<const EvolutionCategory>(std::move(category));
          args.schedule = std::move(schedule);
          args.onEvolution = std::move(onEvolution);
      }))
{
}

GoalJourneyGraphRoute::GoalJourneyGraphRoute(GoalJourney journey)
    : RouteWithArgs(makeRouteArgs<GoalJourneyGraphRouteArgs>([&](GoalJourneyGraphRouteArgs &args) {
          args.journey = std::make_shared<const GoalJourney>(std::move(journey));
      }))
{
}

GoalJourneyProgressesRoute::GoalJourneyProgressesRoute(const std::vector<GoalJourney> &journeys)
    : RouteWithArgs(makeRouteArgs<GoalJourneyProgressesRouteArgs>([&](GoalJourneyProgressesRouteArgs &args) {
          Json list = Json::array();
          for (const GoalJourney &journey : journeys)
              list.push_back(journey.toJson());
          args.journeys = std::make_shared<const Json>(std::move(list));
      }))
{
}

} // namespace movara
