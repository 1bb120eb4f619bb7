#include "components/pages/goal-journey-graph-page/goal-journey-graph-nodes.h"

#include "components/pages/goal-journey-graph-page/evolution-tree-graph-nodes.h"
#include "components/pages/goal-journey-graph-page/goal-journey-graph.h"
#include "models/services/model-services.h"
#include "utils/logging.h"

#include <algorithm>

namespace movara {

namespace {

// The journey's fixed English text under a choice between paths.
constexpr const char *kChooseProgressionPath = "Choose one of the following progression paths";

const GoalJourneyItem *findItem(const std::vector<GoalJourneyItem> &items, const std::string &id)
{
    const auto found = std::find_if(items.begin(), items.end(), [&](const GoalJourneyItem &i) { return i.id == id; });
    return found == items.end() ? nullptr : &*found;
}

QString itemName(const GoalJourneyItem &item)
{
    return nodeName(item.name.value_or(""));
}

} // namespace

ProgressBarLook goalJourneyProgressBarLook(const GoalJourneyItem &item, bool nested)
{
    ProgressBarLook look;
    const double value = item.current.value_or(0);
    look.value = std::clamp(value, 0.0, 1.0);
    if (value >= 1) {
        look.completed = true;
        look.muted = false;
        look.centreText = QString::fromStdString(services::text("program.evolutionTreeGraph.completed"));
        return look;
    }
    look.split = true;
    look.muted = false;
    look.percentText = progressPercentText(value);
    if (item.minReps) {
        const int64_t sets = item.numberOfConsecutiveSetsForProgress.value_or(0);
        std::string goal = (sets >= 2 ? std::to_string(sets) + "x" : "") + std::to_string(*item.minReps);
        if (nested) {
            const auto metric = item.behavior ? item.behavior->repRangeMetric : std::nullopt;
            goal += " " + metric.value_or("Reps");
        }
        look.goalText = QString::fromStdString(goal);
    }
    return look;
}

GoalJourneyNodeLook goalJourneyNodeLook(const std::string &nodeId, const std::vector<GoalJourneyItem> &items,
                                        const std::optional<std::vector<GoalJourneyItem>> &current)
{
    using Kind = GoalJourneyNodeLook::Kind;
    GoalJourneyNodeLook look;
    if (nodeId == goaljourney::kStartId) {
        look.kind = Kind::start;
        look.name = QString::fromStdString(services::text("program.evolutionTreeGraph.start"));
        return look;
    }
    const GoalJourneyNodeRef ref = splitGoalJourneyNodeId(nodeId);
    const GoalJourneyItem *entry = findItem(items, ref.itemId);
    if (!entry) {
        log().severe("exercise not found");
        return look;
    }
    look.name = itemName(*entry);
    if (entry->progressions && !entry->progressions->empty()) {
        look.kind = Kind::progressions;
        look.tapItem = *entry;
        for (const GoalJourneyItem &progression : *entry->progressions) {
            GraphRowLook row;
            row.name = itemName(progression);
            row.thumbnail = QString::fromStdString(progression.thumbnailAnimation().value_or(""));
            row.bar = goalJourneyProgressBarLook(progression, true);
            look.rows.push_back(std::move(row));
        }
        return look;
    }
    const GoalJourneyItem *nodeItem = entry;
    if (ref.progressionId && entry->progressions) {
        const GoalJourneyItem *progression = findItem(*entry->progressions, *ref.progressionId);
        nodeItem = progression ? progression : entry;
    }
    const std::string type = entry->type.value_or("");
    if (type == "BASE_EXERCISE") {
        look.kind = Kind::item;
        look.name = itemName(*nodeItem);
        look.thumbnail = QString::fromStdString(nodeItem->thumbnailAnimation().value_or(""));
        look.current = current && std::any_of(current->begin(), current->end(),
                                              [&](const GoalJourneyItem &c) { return c.id == nodeItem->id; });
        look.bar = goalJourneyProgressBarLook(*nodeItem, false);
        look.tapItem = *nodeItem;
    } else if (type == "ALTERNATIVES_EXERCISE") {
        look.kind = Kind::alternatives;
        look.message = QString::fromLatin1(kChooseProgressionPath);
    } else {
        look.kind = Kind::notImplemented;
        look.name.clear();
        look.message = QString::fromStdString(services::text("app.exerciseSetNotePage.notImplemented"));
    }
    return look;
}

GoalJourneyItem goalJourneyTapTarget(const std::vector<GoalJourneyItem> &items, const std::string &nodeId, int row)
{
    const GoalJourneyItem *entry = findItem(items, splitGoalJourneyNodeId(nodeId).itemId);
    if (!entry || !entry->progressions || row < 0 || row >= static_cast<int>(entry->progressions->size()))
        return {};
    return (*entry->progressions)[static_cast<size_t>(row)];
}

QVariantMap GoalJourneyNodeLook::toVariant() const
{
    return {{"name", name},       {"thumbnail", thumbnail},        {"current", current},
            {"bar", bar.toVariant()}, {"rows", toVariantList(rows)}, {"message", message}};
}

double GoalJourneyNodeLook::width() const
{
    switch (kind) {
    case Kind::start:
        return graphnode::kBadgeSide;
    case Kind::missing:
        return 1;
    case Kind::notImplemented:
        return 200;
    default:
        return graphnode::kExerciseWidth;
    }
}

double GoalJourneyNodeLook::height() const
{
    using namespace graphnode;
    switch (kind) {
    case Kind::start:
        return kBadgeSide;
    case Kind::item:
        return kJourneyNodeHeight;
    case Kind::progressions:
        return 2 * kPadding + kHeaderHeight + static_cast<double>(rows.size()) * (kRowHeight + kGap);
    case Kind::alternatives:
        return 100;
    case Kind::notImplemented:
        return 40;
    case Kind::missing:
        return 1;
    }
    return 1;
}

} // namespace movara
