#include "components/pages/goal-journey-graph-page/layered-graph.h"

#include <algorithm>

namespace movara {

int LayeredGraph::addNode(const std::string &id)
{
    const auto found = m_index.find(id);
    if (found != m_index.end())
        return found->second;
    const int index = static_cast<int>(m_nodes.size());
    m_nodes.push_back(id);
    m_index.emplace(id, index);
    return index;
}

bool LayeredGraph::addEdge(const std::string &source, const std::string &destination, EdgePaint paint)
{
    if (source == destination)
        return false;
    const int from = addNode(source);
    const int to = addNode(destination);
    if (!m_edgeKeys.insert({from, to}).second)
        return false;
    m_edges.push_back({source, destination, paint});
    return true;
}

int LayeredGraph::indexOf(const std::string &id) const
{
    const auto found = m_index.find(id);
    return found == m_index.end() ? -1 : found->second;
}

const GraphEdge *LayeredGraph::edge(const std::string &source, const std::string &destination) const
{
    const auto found = std::find_if(m_edges.begin(), m_edges.end(), [&](const GraphEdge &e) {
        return e.source == source && e.destination == destination;
    });
    return found == m_edges.end() ? nullptr : &*found;
}

std::vector<std::pair<int, int>> LayeredGraph::indexedEdges() const
{
    std::vector<std::pair<int, int>> indexed;
    indexed.reserve(m_edges.size());
    for (const GraphEdge &e : m_edges)
        indexed.emplace_back(m_index.at(e.source), m_index.at(e.destination));
    return indexed;
}

} // namespace movara
