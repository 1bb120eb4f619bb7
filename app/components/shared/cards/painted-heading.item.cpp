#include "components/shared/cards/painted-heading.item.h"

#include "components/shared/layout/text-line-layout.h"

#include <QPainter>
#include <QTextOption>

#include <cmath>

namespace movara {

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
    const qreal titleHeight = layOutWrappedText(m_titleLayout, m_title, m_titleFont, lineWidth);
    const qreal subtitleHeight = layOutWrappedText(m_subtitleLayout, m_subtitle, m_subtitleFont, lineWidth);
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
