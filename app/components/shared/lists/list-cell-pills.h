#pragma once

#include <QPointF>
#include <QSizeF>

#include <optional>
#include <vector>

namespace movara {

/// Where a row of pills stands, laid out as a flow of items lays them out left to right: each after the one
/// before with the spacing between them, onto a new line (under the tallest of the line before) where one
/// would pass the width to wrap at, unless it is the first of its line.
struct PillsFlow {
    std::vector<QPointF> at;
    /// The flow's own size: its widest line and its lines' heights.
    QSizeF size{0, 0};
};

PillsFlow flowPills(const std::vector<QSizeF> &pills, qreal spacing, std::optional<qreal> wrapWidth);

} // namespace movara
