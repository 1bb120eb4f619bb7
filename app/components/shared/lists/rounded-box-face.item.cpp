#include "components/shared/lists/rounded-box-face.item.h"

#include <QPainter>

#include <algorithm>

namespace movara {

RoundedBoxFace::RoundedBoxFace(QQuickItem *parent) : SharedPictureItem(parent) {}

void RoundedBoxFace::setColor(const QColor &color)
{
    if (setLookValue(m_color, color))
        emit lookPropertyChanged();
}

void RoundedBoxFace::setRadius(qreal radius)
{
    if (setLookValue(m_radius, radius))
        emit lookPropertyChanged();
}

void RoundedBoxFace::setBorderWidth(qreal width)
{
    if (setLookValue(m_borderWidth, width))
        emit lookPropertyChanged();
}

void RoundedBoxFace::setBorderColor(const QColor &color)
{
    if (setLookValue(m_borderColor, color))
        emit lookPropertyChanged();
}

QString RoundedBoxFace::lookKey() const
{
    if (m_color.alpha() == 0 && !outlined())
        return {};
    const QString border = outlined() ? QStringLiteral("%1 %2").arg(m_borderWidth).arg(m_borderColor.name(QColor::HexArgb)) : QString();
    return QStringLiteral("%1|%2|%3").arg(m_color.name(QColor::HexArgb)).arg(m_radius).arg(border);
}

void RoundedBoxFace::paintLook(QPainter &painter, const QSizeF &size) const
{
    paintBox(painter, QRectF(QPointF(0, 0), size), m_radius, m_color, outlined() ? m_borderWidth : 0, m_borderColor);
}

void RoundedBoxFace::paintBox(QPainter &painter, const QRectF &box, qreal radius, const QColor &color, qreal borderWidth,
                              const QColor &borderColor)
{
    radius = std::clamp(radius, 0.0, std::min(box.width(), box.height()) / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(box, radius, radius);
    if (borderWidth <= 0 || borderColor.alpha() == 0)
        return;
    const qreal half = borderWidth / 2;
    const qreal inner = std::max(0.0, radius - half);
    painter.setPen(QPen(borderColor, borderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(half, half, -half, -half), inner, inner);
}

} // namespace movara
