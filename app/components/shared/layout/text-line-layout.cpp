#include "components/shared/layout/text-line-layout.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace movara {

namespace {

/// Gives the layout its text and font, and the options a text item lays its text out with.
void prepare(QTextLayout &layout, const QString &text, const QFont &font, QTextOption::WrapMode wrap)
{
    layout.setText(text);
    layout.setFont(font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(wrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
}

} // namespace

QSizeF layOutTextLine(QTextLayout &layout, const QString &text, const QFont &font)
{
    prepare(layout, text, font, QTextOption::NoWrap);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLeadingIncluded(true);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    if (!line.isValid())
        return {0, std::ceil(QFontMetricsF(font).height())};
    return {line.naturalTextWidth(), std::ceil(line.height())};
}

qreal layOutWrappedText(QTextLayout &layout, const QString &text, const QFont &font, qreal width)
{
    layout.clearLayout();
    prepare(layout, text, font, QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return text.isEmpty() ? 0 : std::ceil(height);
}

} // namespace movara
