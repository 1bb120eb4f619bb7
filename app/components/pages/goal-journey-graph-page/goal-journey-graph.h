#pragma once

#include "components/pages/goal-journey-graph-page/layered-graph.h"
#include "models/content/goal-journey-models/goal-journey.model.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A goal journey as a graph: items whose progressions branch off to other items are split into segments
/// that end at each branching progression, so that every branch leaves from its own box.
struct GoalJourneyGraph {
    /// The journey's items after splitting, in order; every node view looks its item up here.
    std::vector<GoalJourneyItem> items;
    LayeredGraph graph;
};

namespace goaljourney {
inline constexpr const char *kStartId = "START";
/// The id of the segment of an item from its progression `first` to `last` (counted from 0): "abc*0-2".
std::string segmentId(const std::string &itemId, size_t first, size_t last);
} // namespace goaljourney

/// Builds the graph from copies of the journey's items: the journey itself is left as it is, so a record
/// saved later never carries segment ids.
GoalJourneyGraph buildGoalJourneyGraph(const GoalJourney &journey);

/// What a node id names: the item id before the first "#" and the progression id after it, when there is one.
struct GoalJourneyNodeRef {
    std::string itemId;
    std::optional<std::string> progressionId;
};
GoalJourneyNodeRef splitGoalJourneyNodeId(const std::string &nodeId);

/// The node to bring into view on opening: the first current item's node, "parent#id" for a progression and
/// the item's own id otherwise; -1 when the journey has no current item or the graph no such node.
int goalJourneyFocusNode(const GoalJourney &journey, const LayeredGraph &graph);

} // namespace movara
