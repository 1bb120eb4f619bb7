#include "components/pages/assessment-forms/letter-badge.item.h"

#include <QPainter>

namespace movara::assessments {

LetterBadge::LetterBadge(QQuickItem *parent) : SymbolFace(parent) {}

void LetterBadge::setDiscColor(const QColor &color)
{
    if (setLookValue(m_discColor, color))
        emit lookPropertyChanged();
}

QString LetterBadge::lookKey() const
{
    const QString letter = SymbolFace::lookKey();
    if (m_discColor.alpha() == 0 && letter.isEmpty())
        return {};
    return m_discColor.name(QColor::HexArgb) + QLatin1Char('|') + letter;
}

void LetterBadge::paintLook(QPainter &painter, const QSizeF &size) const
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_discColor);
    painter.drawEllipse(QRectF(QPointF(0, 0), size));
    painter.restore();
    SymbolFace::paintLook(painter, size);
}

} // namespace movara::assessments
