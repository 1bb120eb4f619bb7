#pragma once

#include "components/pages/goal-journey-graph-page/graph-node-looks.h"
#include "models/content/goal-journey-models/goal-journey.model.h"

#include <QString>
#include <QVariantMap>

#include <string>
#include <vector>

namespace movara {

/// The bar of a journey item: its `current` progress, "Completed" from 1 on, else the percentage and the
/// repetitions that count ("3x8", and in a nested row "3x8 Reps").
ProgressBarLook goalJourneyProgressBarLook(const GoalJourneyItem &item, bool nested);

/// How a node of the journey graph is drawn, decided from its id.
struct GoalJourneyNodeLook {
    enum class Kind { start, item, progressions, alternatives, notImplemented, missing };
    Kind kind = Kind::missing;
    QString name;
    QString thumbnail;
    bool current = false;
    ProgressBarLook bar;
    /// The nested rows of an item with progressions.
    std::vector<GraphRowLook> rows;
    QString message;
    /// The item whose exercise page a tap opens, when there is one.
    std::optional<GoalJourneyItem> tapItem;

    QVariantMap toVariant() const;
    double width() const;
    double height() const;
};

/// The node of `nodeId` among the split items; `current` are the journey's current items.
GoalJourneyNodeLook goalJourneyNodeLook(const std::string &nodeId, const std::vector<GoalJourneyItem> &items,
                                        const std::optional<std::vector<GoalJourneyItem>> &current);

/// The row of a progression inside an item's node: the item a tap opens is the progression.
GoalJourneyItem goalJourneyTapTarget(const std::vector<GoalJourneyItem> &items, const std::string &nodeId, int row);

} // namespace movara
