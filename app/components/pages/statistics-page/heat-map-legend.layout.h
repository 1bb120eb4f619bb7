#pragma once

#include <QPointF>

#include <vector>

namespace movara::statistics {

/// Where the entries of the heat map's colour key stand: left to right, a new line wherever the next entry
/// would pass the width (never before the first of a line), and all lines as one block, moved right so that
/// the widest line is centred in the width.
struct LegendPlacement {
    /// The top-left corner of each entry, in the order given.
    std::vector<QPointF> positions;
    double height = 0;
};

/// Entries of the given widths and one height, `spacing` apart within and between lines.
LegendPlacement placeLegend(const std::vector<double> &widths, double entryHeight, double availableWidth, double spacing);

} // namespace movara::statistics
