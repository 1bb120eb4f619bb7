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

} // namespace movara
