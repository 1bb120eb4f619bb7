#include "components/shared/lists/round-badge.item.h"

#include <QPainter>

namespace movara {

RoundBadge::RoundBadge(QQuickItem *parent) : SharedPictureItem(parent) {}

void RoundBadge::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    lookChanged();
}

QString RoundBadge::lookKey() const
{
    return m_color.alpha() == 0 ? QString() : m_color.name(QColor::HexArgb);
}

void RoundBadge::paintLook(QPainter &painter, const QSizeF &size) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    painter.drawEllipse(QRectF(QPointF(0, 0), size));
}

} // namespace movara
