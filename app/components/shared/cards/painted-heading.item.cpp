#include "components/shared/cards/painted-heading.item.h"

#include <QPainter>
#include <QTextOption>

#include <cmath>

namespace movara {

namespace {

/// Lays the text out in lines of that width, one under the other from the top, as a wrapping text item
/// does (design metrics, the font's leading inside each line), and returns the block's height, rounded up
/// to whole pixels as a text item rounds its own.
qreal layOutWrappedHeadingText(QTextLayout &layout, const QString &text, const QFont &font, qreal width)
{
    layout.clearLayout();
    layout.setText(text);
    layout.setFont(font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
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

} // namespace

PaintedHeading::PaintedHeading(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void PaintedHeading::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
    relayout();
}

void PaintedHeading::setSubtitle(const QString &subtitle)
{
    if (subtitle == m_subtitle)
        return;
    m_subtitle = subtitle;
    emit subtitleChanged();
    relayout();
}

void PaintedHeading::setTitleFont(const QFont &font)
{
    if (font == m_titleFont)
        return;
    m_titleFont = font;
    emit styleChanged();
    relayout();
}

void PaintedHeading::setSubtitleFont(const QFont &font)
{
    if (font == m_subtitleFont)
        return;
    m_subtitleFont = font;
    emit styleChanged();
    relayout();
}

void PaintedHeading::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit styleChanged();
    update();
}

void PaintedHeading::setSpacing(qreal spacing)
{
    if (qFuzzyCompare(spacing, m_spacing))
        return;
    m_spacing = spacing;
    emit styleChanged();
    relayout();
}

void PaintedHeading::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    relayout();
}

void PaintedHeading::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        relayout();
}

void PaintedHeading::relayout()
{
    if (!isComponentComplete())
        return;
    const qreal lineWidth = std::max(0.0, width());
    const qreal titleHeight = layOutWrappedHeadingText(m_titleLayout, m_title, m_titleFont, lineWidth);
    const qreal subtitleHeight = layOutWrappedHeadingText(m_subtitleLayout, m_subtitle, m_subtitleFont, lineWidth);
    m_subtitleY = subtitleHeight > 0 && titleHeight > 0 ? titleHeight + m_spacing : titleHeight;
    setImplicitHeight(m_subtitleY + subtitleHeight);
    update();
}

void PaintedHeading::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setPen(m_color);
    m_titleLayout.draw(painter, QPointF(0, 0));
    m_subtitleLayout.draw(painter, QPointF(0, m_subtitleY));
}

} // namespace movara
