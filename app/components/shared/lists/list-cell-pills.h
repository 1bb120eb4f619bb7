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

/// Which of the pills a cell has room for, in their order: each one with which the flow of the pills kept before
/// it still fits `room`. A cell's row has the list's height, so a pill left out would otherwise lie over the next
/// row's or the next column's.
std::vector<bool> pillsThatFit(const std::vector<QSizeF> &pills, qreal spacing, std::optional<qreal> wrapWidth, QSizeF room);

} // namespace movara
