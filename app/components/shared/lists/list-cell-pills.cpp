#include "components/shared/lists/list-cell-pills.h"

#include <algorithm>

namespace movara {

PillsFlow flowPills(const std::vector<QSizeF> &pills, qreal spacing, std::optional<qreal> wrapWidth)
{
    PillsFlow flow;
    flow.at.reserve(pills.size());
    qreal x = 0;
    qreal y = 0;
    qreal lineHeight = 0;
    for (const QSizeF &pill : pills) {
        if (wrapWidth && x != 0 && x + pill.width() > *wrapWidth) {
            x = 0;
            y += lineHeight + spacing;
            lineHeight = 0;
        }
        flow.at.emplace_back(x, y);
        flow.size.setWidth(std::max(flow.size.width(), x + pill.width()));
        lineHeight = std::max(lineHeight, pill.height());
        x += pill.width() + spacing;
    }
    flow.size.setHeight(pills.empty() ? 0 : y + lineHeight);
    return flow;
}

std::vector<bool> pillsThatFit(const std::vector<QSizeF> &pills, qreal spacing, std::optional<qreal> wrapWidth, QSizeF room)
{
    std::vector<bool> fits;
    fits.reserve(pills.size());
    std::vector<QSizeF> kept;
    kept.reserve(pills.size());
    for (const QSizeF &pill : pills) {
        kept.push_back(pill);
        const QSizeF size = flowPills(kept, spacing, wrapWidth).size;
        const bool fit = size.width() <= room.width() + 0.5 && size.height() <= room.height() + 0.5;
        if (!fit)
            kept.pop_back();
        fits.push_back(fit);
    }
    return fits;
}

} // namespace movara
