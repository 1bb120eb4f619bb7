#pragma once

#include <utility>
#include <vector>

namespace movara {

struct LayoutPoint {
    double x = 0;
    double y = 0;

    bool operator==(const LayoutPoint &) const = default;
};

struct LayoutSize {
    double width = 0;
    double height = 0;
};

/// How the layered layout spaces and sweeps the graph.
struct SugiyamaConfiguration {
    /// The least gap between two boxes of one layer; edges that pass a layer keep half of it.
    double nodeSeparation = 100;
    /// The gap between the tallest box of a layer and the next layer.
    double levelSeparation = 100;
    /// Rounds of barycentre sweeps, and of coordinate passes.
    int iterations = 10;
};

/// A box by its top-left corner and size.
struct NodePlacement {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct SugiyamaLayoutResult {
    std::vector<NodePlacement> nodes;
    /// Per edge, in the order given: the polyline from the source's box to the destination's, from the
    /// bottom centre of the upper box to the top centre of the lower one, through the layers it passes.
    std::vector<std::vector<LayoutPoint>> routes;
    double width = 0;
    double height = 0;
    int layerCount = 0;
    /// The crossings between edge segments of neighbouring layers that the sweeps ended with.
    int crossings = 0;
};

/// Lays a directed graph out top to bottom in layers: cycles are broken greedily by turning the fewest
/// edges around, each node goes to the layer below its lowest predecessor, edges that pass layers get a
/// bend point in each, the order within the layers follows barycentre sweeps down and up (keeping the
/// order with the fewest crossings), and each box is placed at the average of a left- and a right-packed
/// placement around the mean of its neighbours. Edges are given as pairs of indexes into `sizes`; an edge
/// from a node to itself gets an empty route.
SugiyamaLayoutResult layoutSugiyama(const std::vector<LayoutSize> &sizes, const std::vector<std::pair<int, int>> &edges,
                                    const SugiyamaConfiguration &configuration = {});

} // namespace movara
