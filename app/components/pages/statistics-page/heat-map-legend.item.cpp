#include "components/pages/statistics-page/heat-map-legend.item.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace movara::statistics {

HeatMapLegendItem::HeatMapLegendItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    relayout();
}

void HeatMapLegendItem::setLabels(const QStringList &labels)
{
    if (labels == m_labels)
        return;
    m_labels = labels;
    emit labelsChanged();
    relayout();
}

void HeatMapLegendItem::setColors(const QVariantList &colors)
{
    if (colors == m_colors)
        return;
    m_colors = colors;
    emit colorsChanged();
    update();
}

void HeatMapLegendItem::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    emit fontChanged();
    relayout();
}

void HeatMapLegendItem::setTextColor(const QColor &color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    emit textColorChanged();
    update();
}

void HeatMapLegendItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        relayout();
}

void HeatMapLegendItem::relayout()
{
    const QFontMetricsF metrics(m_font);
    m_textHeight = metrics.height();
    m_ascent = metrics.ascent();
    m_textWidths.clear();
    std::vector<double> widths;
    for (const QString &label : std::as_const(m_labels)) {
        m_textWidths.push_back(metrics.horizontalAdvance(label));
        widths.push_back(kDot + kSpacing + m_textWidths.back());
    }
    m_placement = placeLegend(widths, std::max(kDot, m_textHeight), width() - 2 * kSideMargin, kSpacing);
    setImplicitHeight(m_placement.height);
    update();
}

void HeatMapLegendItem::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setFont(m_font);
    const double line = std::max(kDot, m_textHeight);
    for (std::size_t i = 0; i < m_placement.positions.size(); ++i) {
        const QPointF at = m_placement.positions[i] + QPointF(kSideMargin, 0);
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_colors.value(int(i)).value<QColor>());
        painter->drawEllipse(QRectF(at.x(), at.y() + (line - kDot) / 2, kDot, kDot));
        painter->setPen(m_textColor);
        painter->drawText(QPointF(at.x() + kDot + kSpacing, at.y() + (line - m_textHeight) / 2 + m_ascent),
                          m_labels.at(qsizetype(i)));
    }
}

} // namespace movara::statistics
