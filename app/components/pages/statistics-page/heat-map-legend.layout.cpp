#include "components/pages/statistics-page/heat-map-legend.layout.h"

#include <algorithm>

namespace movara::statistics {

LegendPlacement placeLegend(const std::vector<double> &widths, double entryHeight, double availableWidth, double spacing)
{
    LegendPlacement placement;
    if (widths.empty())
        return placement;
    placement.positions.reserve(widths.size());
    double x = 0, y = 0, widest = 0;
    for (const double width : widths) {
        if (x > 0 && x + width > availableWidth) {
            x = 0;
            y += entryHeight + spacing;
        }
        placement.positions.emplace_back(x, y);
        widest = std::max(widest, x + width);
        x += width + spacing;
    }
    const double shift = std::max(0.0, (availableWidth - widest) / 2);
    for (QPointF &position : placement.positions)
        position.rx() += shift;
    placement.height = y + entryHeight;
    return placement;
}

} // namespace movara::statistics
