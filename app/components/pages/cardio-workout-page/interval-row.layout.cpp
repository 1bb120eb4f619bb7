#include "components/pages/cardio-workout-page/interval-row.layout.h"

#include <algorithm>

namespace movara {

IntervalRowLayout IntervalRowLayout::of(qreal width, const IntervalRowMetrics &metrics, const IntervalRowShape &shape)
{
    IntervalRowLayout layout;
    const qreal pad = kPadding;
    // The handle, the number and the actions share the first line, centred on the buttons.
    const qreal iconY = pad + (kButton - metrics.icon) / 2;
    layout.handle = {pad, iconY, metrics.icon, metrics.icon};
    layout.handleArea = layout.handle.adjusted(-kHandleReach, -kHandleReach, kHandleReach, kHandleReach);
    layout.number = {layout.handle.right() + metrics.gap, iconY, metrics.icon, metrics.icon};
    layout.removeButton = {width - pad - kButton, pad, kButton, kButton};
    layout.duplicateButton = {layout.removeButton.x() - metrics.gap - kButton, pad, kButton, kButton};

    // The choices take four ninths of the line, the values the rest.
    const qreal choiceWidth = (width - 3 * pad) * 4 / 9;
    const qreal valueX = 2 * pad + choiceWidth;
    const qreal valueWidth = width - 3 * pad - choiceWidth;
    const qreal field = kFieldTop + metrics.valueLine + kFieldBottom;

    layout.endCaption = {pad, 2 * pad + kButton, metrics.endCaptionWidth, metrics.captionLine};
    const qreal endLineY = layout.endCaption.bottom() + pad;
    const qreal endLine = std::max(metrics.control, field);
    layout.endChoice = {pad, endLineY + (endLine - metrics.control) / 2, choiceWidth, metrics.control};
    const qreal fieldY = endLineY + (endLine - field) / 2;
    if (shape.timed) {
        const qreal half = (valueWidth - metrics.fieldGap) / 2;
        layout.minutes = {valueX, fieldY, half, field};
        layout.seconds = {valueX + half + metrics.fieldGap, fieldY, half, field};
    } else {
        layout.endValue = {valueX, fieldY, valueWidth, field};
    }

    const qreal targetCaptionY = endLineY + endLine + pad;
    layout.targetCaption = {pad, targetCaptionY, metrics.targetCaptionWidth, metrics.captionLine};
    if (shape.warning)
        layout.warning = {layout.targetCaption.right() + metrics.smallGap, targetCaptionY, metrics.warningWidth, metrics.warningLine};
    const qreal targetLineY = targetCaptionY + std::max(metrics.captionLine, layout.warning.height()) + pad;
    const qreal targetLine = std::max(metrics.control, shape.hasTarget ? field : 0);
    layout.targetChoice = {pad, targetLineY + (targetLine - metrics.control) / 2, choiceWidth, metrics.control};
    if (shape.hasTarget)
        layout.targetValue = {valueX, targetLineY + (targetLine - field) / 2, valueWidth, field};
    layout.height = targetLineY + targetLine + pad;
    return layout;
}

} // namespace movara
