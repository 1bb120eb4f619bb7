#include "components/pages/goal-journey-graph-page/goal-journey-graph.h"

#include <algorithm>
#include <map>

namespace movara {

namespace goaljourney {

std::string segmentId(const std::string &itemId, size_t first, size_t last)
{
    return itemId + "*" + std::to_string(first) + "-" + std::to_string(last);
}

} // namespace goaljourney

namespace {

using Items = std::vector<GoalJourneyItem>;

bool hasTargets(const GoalJourneyItem &item)
{
    return item.to && !item.to->empty();
}

bool hasProgressions(const GoalJourneyItem &item)
{
    return item.progressions && !item.progressions->empty();
}

void addToSet(std::optional<std::vector<std::string>> &set, const std::string &id)
{
    if (!set)
        set.emplace();
    if (std::find(set->begin(), set->end(), id) == set->end())
        set->push_back(id);
}

/// Appends the item's segments; the first segment's id goes into `redirects` under the item's id.
void appendSegments(const GoalJourneyItem &item, const std::string &itemId, Items &items,
                    std::map<std::string, std::string> &redirects)
{
    const auto &progressions = *item.progressions;
    std::optional<size_t> previous;
    size_t first = 0;
    for (size_t i = 0; i < progressions.size(); ++i) {
        if (!hasTargets(progressions[i]) && i + 1 < progressions.size())
            continue;
        const std::string id = goaljourney::segmentId(itemId, first, i);
        redirects.emplace(itemId, id);
        GoalJourneyItem segment = item;
        segment.id = id;
        segment.progressions = std::vector<GoalJourneyItem>(progressions.begin() + static_cast<long>(first),
                                                            progressions.begin() + static_cast<long>(i) + 1);
        if (previous) {
            GoalJourneyItem &before = items[*previous];
            GoalJourneyItem &last = before.progressions->back();
            if (hasTargets(last))
                addToSet(last.to, id);
            else if (before.to)
                addToSet(before.to, id);
        }
        previous = items.size();
        items.push_back(std::move(segment));
        first = i + 1;
    }
}

void redirect(std::optional<std::vector<std::string>> &set, const std::map<std::string, std::string> &redirects)
{
    if (!set)
        return;
    std::vector<std::string> redirected;
    for (const std::string &id : *set) {
        const auto found = redirects.find(id);
        const std::string &target = found == redirects.end() ? id : found->second;
        if (std::find(redirected.begin(), redirected.end(), target) == redirected.end())
            redirected.push_back(target);
    }
    *set = std::move(redirected);
}

bool pointsTo(const GoalJourneyItem &item, const std::string &id)
{
    const auto holds = [&id](const std::optional<std::vector<std::string>> &set) {
        return set && std::find(set->begin(), set->end(), id) != set->end();
    };
    if (holds(item.to))
        return true;
    return item.progressions && std::any_of(item.progressions->begin(), item.progressions->end(),
                                            [&](const GoalJourneyItem &p) { return holds(p.to); });
}

} // namespace

GoalJourneyGraph buildGoalJourneyGraph(const GoalJourney &journey)
{
    GoalJourneyGraph built;
    Items &items = built.items;
    std::map<std::string, std::string> redirects;
    if (journey.exercises) {
        for (const auto &[key, item] : *journey.exercises) {
            const std::string itemId = item.id.value_or(key);
            const bool branches = hasProgressions(item) &&
                                  std::any_of(item.progressions->begin(), item.progressions->end(), hasTargets);
            if (branches) {
                appendSegments(item, itemId, items, redirects);
            } else {
                GoalJourneyItem copy = item;
                copy.id = itemId;
                items.push_back(std::move(copy));
            }
        }
    }
    for (GoalJourneyItem &entry : items) {
        if (hasProgressions(entry)) {
            for (GoalJourneyItem &progression : *entry.progressions)
                redirect(progression.to, redirects);
        } else if (hasTargets(entry)) {
            redirect(entry.to, redirects);
        }
    }
    for (const GoalJourneyItem &entry : items) {
        const bool isRoot = std::none_of(items.begin(), items.end(), [&](const auto &other) { return pointsTo(other, *entry.id); });
        if (isRoot)
            built.graph.addEdge(goaljourney::kStartId, *entry.id);
    }
    for (const GoalJourneyItem &entry : items) {
        if (!hasProgressions(entry)) {
            for (const std::string &to : entry.to.value_or(std::vector<std::string>{}))
                built.graph.addEdge(*entry.id, to);
            continue;
        }
        for (const GoalJourneyItem &progression : *entry.progressions)
            for (const std::string &to : progression.to.value_or(std::vector<std::string>{}))
                built.graph.addEdge(*entry.id, to);
    }
    return built;
}

GoalJourneyNodeRef splitGoalJourneyNodeId(const std::string &nodeId)
{
    const size_t hash = nodeId.find('#');
    if (hash == std::string::npos)
        return {nodeId, std::nullopt};
    return {nodeId.substr(0, hash), nodeId.substr(hash + 1)};
}

int goalJourneyFocusNode(const GoalJourney &journey, const LayeredGraph &graph)
{
    const auto current = journey.currentItems();
    if (!current || current->empty() || !current->front().id)
        return -1;
    const GoalJourneyItem &item = current->front();
    const std::string target = item.parentPresetId ? *item.parentPresetId + "#" + *item.id : *item.id;
    return graph.indexOf(target);
}

} // namespace movara
