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
    // As a Rectangle draws itself: the radius is at most half the shorter side, and the outline lies
    // inside the box, over the fill.
    const qreal radius = std::clamp(m_radius, 0.0, std::min(size.width(), size.height()) / 2);
    const QRectF box(QPointF(0, 0), size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    painter.drawRoundedRect(box, radius, radius);
    if (!outlined())
        return;
    const qreal half = m_borderWidth / 2;
    const qreal inner = std::max(0.0, radius - half);
    painter.setPen(QPen(m_borderColor, m_borderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(half, half, -half, -half), inner, inner);
}

} // namespace movara
