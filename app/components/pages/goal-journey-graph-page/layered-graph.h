#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace movara {

/// How an edge is drawn: the graph view's own paint, or the accent of an added or the red of a removed
/// exercise.
enum class EdgePaint { standard, addition, removal };

struct GraphEdge {
    std::string source;
    std::string destination;
    EdgePaint paint = EdgePaint::standard;

    bool operator==(const GraphEdge &) const = default;
};

/// A directed graph whose nodes are known by their id alone: two edges that name one id meet at one node.
/// Nodes keep the order in which an edge first named them.
class LayeredGraph {
public:
    /// Adds the edge and the nodes it names. A second edge between the same two nodes, or one from a node to
    /// itself, cannot be laid out in layers: it is skipped and false is answered.
    bool addEdge(const std::string &source, const std::string &destination, EdgePaint paint = EdgePaint::standard);

    const std::vector<std::string> &nodes() const { return m_nodes; }
    const std::vector<GraphEdge> &edges() const { return m_edges; }
    bool empty() const { return m_nodes.empty(); }
    bool hasNode(const std::string &id) const { return m_index.count(id) > 0; }
    /// -1 for an id that no edge names.
    int indexOf(const std::string &id) const;
    /// The edge from source to destination, or none.
    const GraphEdge *edge(const std::string &source, const std::string &destination) const;
    /// The edges as pairs of node indexes, in the order of edges().
    std::vector<std::pair<int, int>> indexedEdges() const;

private:
    int addNode(const std::string &id);

    std::vector<std::string> m_nodes;
    std::unordered_map<std::string, int> m_index;
    std::vector<GraphEdge> m_edges;
    std::set<std::pair<int, int>> m_edgeKeys;
};

} // namespace movara
