#include "components/pages/goal-journey-graph-page/sugiyama-layout.h"

#include <algorithm>
#include <deque>
#include <numeric>

namespace movara {

namespace {

/// Eades, Lin and Smyth's greedy order: sinks to the back, sources to the front, otherwise the node whose
/// outgoing edges outnumber its incoming ones most. Answers, per edge, whether it runs against the order.
std::vector<bool> greedyReversals(int count, const std::vector<std::pair<int, int>> &edges)
{
    std::vector<std::vector<int>> outgoing(count), incoming(count);
    for (size_t e = 0; e < edges.size(); ++e) {
        const auto [from, to] = edges[e];
        if (from == to)
            continue;
        outgoing[from].push_back(to);
        incoming[to].push_back(from);
    }
    std::vector<int> inDegree(count), outDegree(count);
    for (int v = 0; v < count; ++v) {
        inDegree[v] = static_cast<int>(incoming[v].size());
        outDegree[v] = static_cast<int>(outgoing[v].size());
    }
    std::vector<bool> removed(count, false);
    std::vector<int> front;
    std::deque<int> back;
    int remaining = count;
    const auto remove = [&](int v) {
        removed[v] = true;
        --remaining;
        for (int w : outgoing[v])
            --inDegree[w];
        for (int u : incoming[v])
            --outDegree[u];
    };
    while (remaining > 0) {
        bool moved = true;
        while (moved) {
            moved = false;
            for (int v = 0; v < count; ++v) {
                if (!removed[v] && outDegree[v] == 0) {
                    remove(v);
                    back.push_front(v);
                    moved = true;
                }
            }
            for (int v = 0; v < count; ++v) {
                if (!removed[v] && inDegree[v] == 0) {
                    remove(v);
                    front.push_back(v);
                    moved = true;
                }
            }
        }
        if (remaining == 0)
            break;
        int best = -1;
        for (int v = 0; v < count; ++v) {
            if (!removed[v] && (best < 0 || outDegree[v] - inDegree[v] > outDegree[best] - inDegree[best]))
                best = v;
        }
        remove(best);
        front.push_back(best);
    }
    std::vector<int> position(count);
    int p = 0;
    for (int v : front)
        position[v] = p++;
    for (int v : back)
        position[v] = p++;
    std::vector<bool> reversed(edges.size(), false);
    for (size_t e = 0; e < edges.size(); ++e)
        reversed[e] = position[edges[e].first] > position[edges[e].second];
    return reversed;
}

/// Each node one layer below its lowest predecessor, sources at the top.
std::vector<int> longestPathLayers(int count, const std::vector<std::pair<int, int>> &dagEdges)
{
    std::vector<std::vector<int>> outgoing(count);
    std::vector<int> inDegree(count, 0);
    for (const auto &[from, to] : dagEdges) {
        outgoing[from].push_back(to);
        ++inDegree[to];
    }
    std::vector<int> layer(count, 0);
    std::deque<int> ready;
    for (int v = 0; v < count; ++v) {
        if (inDegree[v] == 0)
            ready.push_back(v);
    }
    while (!ready.empty()) {
        const int v = ready.front();
        ready.pop_front();
        for (int w : outgoing[v]) {
            layer[w] = std::max(layer[w], layer[v] + 1);
            if (--inDegree[w] == 0)
                ready.push_back(w);
        }
    }
    return layer;
}

struct Layering {
    /// Real nodes first, then the bend points of long edges.
    std::vector<int> layerOf;
    std::vector<std::vector<int>> above;
    std::vector<std::vector<int>> below;
    std::vector<std::vector<int>> layers;
    std::vector<int> position;
    /// Per edge, its nodes from the upper end to the lower one.
    std::vector<std::vector<int>> chains;
    int realCount = 0;

    bool isBend(int v) const { return v >= realCount; }
};

int countCrossings(const Layering &g, const std::vector<std::vector<int>> &layers)
{
    std::vector<int> position(g.layerOf.size());
    for (const auto &layer : layers)
        for (size_t i = 0; i < layer.size(); ++i)
            position[layer[i]] = static_cast<int>(i);
    int crossings = 0;
    std::vector<std::pair<int, int>> segments;
    for (size_t l = 0; l + 1 < layers.size(); ++l) {
        segments.clear();
        for (int u : layers[l])
            for (int w : g.below[u])
                segments.emplace_back(position[u], position[w]);
        for (size_t i = 0; i < segments.size(); ++i)
            for (size_t j = i + 1; j < segments.size(); ++j) {
                const long long a = segments[i].first - segments[j].first;
                const long long b = segments[i].second - segments[j].second;
                if (a * b < 0)
                    ++crossings;
            }
    }
    return crossings;
}

/// Sorts one layer by the mean position of its neighbours in the layer swept from; a node without such
/// neighbours keeps its place.
void sortByBarycentre(Layering &g, int layer, bool downwards)
{
    auto &nodes = g.layers[layer];
    std::vector<std::pair<double, int>> keyed;
    keyed.reserve(nodes.size());
    for (int v : nodes) {
        const auto &neighbours = downwards ? g.above[v] : g.below[v];
        double key = g.position[v];
        if (!neighbours.empty()) {
            double sum = 0;
            for (int u : neighbours)
                sum += g.position[u];
            key = sum / static_cast<double>(neighbours.size());
        }
        keyed.emplace_back(key, v);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) {
        nodes[i] = keyed[i].second;
        g.position[nodes[i]] = static_cast<int>(i);
    }
}

Layering buildLayering(const std::vector<LayoutSize> &sizes, const std::vector<std::pair<int, int>> &edges)
{
    const int count = static_cast<int>(sizes.size());
    const std::vector<bool> reversed = greedyReversals(count, edges);
    std::vector<std::pair<int, int>> dagEdges;
    for (size_t e = 0; e < edges.size(); ++e) {
        if (edges[e].first == edges[e].second)
            continue;
        dagEdges.push_back(reversed[e] ? std::make_pair(edges[e].second, edges[e].first) : edges[e]);
    }
    Layering g;
    g.realCount = count;
    g.layerOf = longestPathLayers(count, dagEdges);
    g.above.assign(count, {});
    g.below.assign(count, {});
    g.chains.assign(edges.size(), {});
    const auto link = [&g](int upper, int lower) {
        g.below[upper].push_back(lower);
        g.above[lower].push_back(upper);
    };
    for (size_t e = 0; e < edges.size(); ++e) {
        if (edges[e].first == edges[e].second)
            continue;
        const int upper = reversed[e] ? edges[e].second : edges[e].first;
        const int lower = reversed[e] ? edges[e].first : edges[e].second;
        auto &chain = g.chains[e];
        chain.push_back(upper);
        int previous = upper;
        for (int l = g.layerOf[upper] + 1; l < g.layerOf[lower]; ++l) {
            const int bend = static_cast<int>(g.layerOf.size());
            g.layerOf.push_back(l);
            g.above.emplace_back();
            g.below.emplace_back();
            link(previous, bend);
            chain.push_back(bend);
            previous = bend;
        }
        link(previous, lower);
        chain.push_back(lower);
    }
    const int layerCount = g.layerOf.empty() ? 0 : *std::max_element(g.layerOf.begin(), g.layerOf.end()) + 1;
    g.layers.assign(layerCount, {});
    g.position.assign(g.layerOf.size(), 0);
    for (size_t v = 0; v < g.layerOf.size(); ++v) {
        auto &layer = g.layers[g.layerOf[v]];
        g.position[v] = static_cast<int>(layer.size());
        layer.push_back(static_cast<int>(v));
    }
    return g;
}

void reduceCrossings(Layering &g, int iterations)
{
    auto best = g.layers;
    int fewest = countCrossings(g, g.layers);
    const int layerCount = static_cast<int>(g.layers.size());
    for (int round = 0; round < iterations && fewest > 0; ++round) {
        for (int l = 1; l < layerCount; ++l)
            sortByBarycentre(g, l, true);
        for (int l = layerCount - 2; l >= 0; --l)
            sortByBarycentre(g, l, false);
        const int crossings = countCrossings(g, g.layers);
        if (crossings < fewest) {
            fewest = crossings;
            best = g.layers;
        }
    }
    g.layers = best;
    for (const auto &layer : g.layers)
        for (size_t i = 0; i < layer.size(); ++i)
            g.position[layer[i]] = static_cast<int>(i);
}

/// Centres of the boxes along x: each layer is packed to the left and to the right around the wanted
/// centres, and the average of the two packings is taken; both keep every gap, so their average does too.
std::vector<double> assignCentres(const Layering &g, const std::vector<double> &widths, const SugiyamaConfiguration &config)
{
    std::vector<double> centre(g.layerOf.size(), 0);
    const auto gap = [&](int a, int b) {
        const double separation =
            g.isBend(a) || g.isBend(b) ? config.nodeSeparation / 2 : config.nodeSeparation;
        return widths[a] / 2 + separation + widths[b] / 2;
    };
    for (const auto &layer : g.layers)
        for (size_t i = 1; i < layer.size(); ++i)
            centre[layer[i]] = centre[layer[i - 1]] + gap(layer[i - 1], layer[i]);

    const auto place = [&](const std::vector<int> &layer, const std::vector<double> &wanted) {
        const size_t n = layer.size();
        std::vector<double> left(n), right(n);
        for (size_t i = 0; i < n; ++i)
            left[i] = i == 0 ? wanted[0] : std::max(wanted[i], left[i - 1] + gap(layer[i - 1], layer[i]));
        for (size_t k = n; k-- > 0;)
            right[k] = k + 1 == n ? wanted[k] : std::min(wanted[k], right[k + 1] - gap(layer[k], layer[k + 1]));
        for (size_t i = 0; i < n; ++i)
            centre[layer[i]] = (left[i] + right[i]) / 2;
    };
    const auto pass = [&](int l, bool fromAbove) {
        const auto &layer = g.layers[l];
        std::vector<double> wanted(layer.size());
        for (size_t i = 0; i < layer.size(); ++i) {
            const auto &neighbours = fromAbove ? g.above[layer[i]] : g.below[layer[i]];
            if (neighbours.empty()) {
                wanted[i] = centre[layer[i]];
                continue;
            }
            double sum = 0;
            for (int u : neighbours)
                sum += centre[u];
            wanted[i] = sum / static_cast<double>(neighbours.size());
        }
        place(layer, wanted);
    };
    const int layerCount = static_cast<int>(g.layers.size());
    for (int round = 0; round < config.iterations; ++round) {
        for (int l = 1; l < layerCount; ++l)
            pass(l, true);
        for (int l = layerCount - 2; l >= 0; --l)
            pass(l, false);
    }
    return centre;
}

} // namespace

SugiyamaLayoutResult layoutSugiyama(const std::vector<LayoutSize> &sizes, const std::vector<std::pair<int, int>> &edges,
                                    const SugiyamaConfiguration &configuration)
{
    SugiyamaLayoutResult result;
    if (sizes.empty())
        return result;
    Layering g = buildLayering(sizes, edges);
    reduceCrossings(g, configuration.iterations);

    std::vector<double> widths(g.layerOf.size(), 0), heights(g.layerOf.size(), 0);
    for (size_t v = 0; v < sizes.size(); ++v) {
        widths[v] = sizes[v].width;
        heights[v] = sizes[v].height;
    }
    std::vector<double> centre = assignCentres(g, widths, configuration);
    double left = 0;
    bool first = true;
    for (size_t v = 0; v < centre.size(); ++v) {
        const double edge = centre[v] - widths[v] / 2;
        left = first ? edge : std::min(left, edge);
        first = false;
    }
    for (double &c : centre)
        c -= left;

    const int layerCount = static_cast<int>(g.layers.size());
    std::vector<double> layerTop(layerCount, 0), layerHeight(layerCount, 0);
    for (size_t v = 0; v < sizes.size(); ++v)
        layerHeight[g.layerOf[v]] = std::max(layerHeight[g.layerOf[v]], heights[v]);
    for (int l = 1; l < layerCount; ++l)
        layerTop[l] = layerTop[l - 1] + layerHeight[l - 1] + configuration.levelSeparation;

    result.layerCount = layerCount;
    result.crossings = countCrossings(g, g.layers);
    result.nodes.resize(sizes.size());
    for (size_t v = 0; v < sizes.size(); ++v) {
        const int l = g.layerOf[v];
        result.nodes[v] = {centre[v] - widths[v] / 2, layerTop[l] + (layerHeight[l] - heights[v]) / 2, widths[v], heights[v]};
        result.width = std::max(result.width, centre[v] + widths[v] / 2);
        result.height = std::max(result.height, layerTop[l] + layerHeight[l]);
    }
    result.routes.resize(edges.size());
    for (size_t e = 0; e < edges.size(); ++e) {
        const auto &chain = g.chains[e];
        if (chain.empty())
            continue;
        auto &route = result.routes[e];
        const NodePlacement &upper = result.nodes[chain.front()];
        route.push_back({upper.x + upper.width / 2, upper.y + upper.height});
        for (size_t i = 1; i + 1 < chain.size(); ++i) {
            const int l = g.layerOf[chain[i]];
            route.push_back({centre[chain[i]], layerTop[l]});
            route.push_back({centre[chain[i]], layerTop[l] + layerHeight[l]});
        }
        const NodePlacement &lower = result.nodes[chain.back()];
        route.push_back({lower.x + lower.width / 2, lower.y});
        // An edge turned around to break a cycle still runs from its own source to its own destination.
        if (chain.front() != edges[e].first)
            std::reverse(route.begin(), route.end());
    }
    return result;
}

} // namespace movara
