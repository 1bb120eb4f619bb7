#include "components/shared/lists/list-row-badge.item.h"

#include "components/shared/lists/symbol-face.item.h"

#include <QFont>
#include <QPainter>

#include <cmath>

namespace movara {

ListRowBadge::ListRowBadge(QQuickItem *parent) : SharedPictureItem(parent)
{
    setObjectName(QStringLiteral("rowLeadingBadge"));
}

void ListRowBadge::setLook(const QColor &disc, const QString &symbol, const QColor &symbolColor)
{
    if (disc == m_disc && symbol == m_symbol && symbolColor == m_symbolColor)
        return;
    m_disc = disc;
    m_symbol = symbol;
    m_symbolColor = symbolColor;
    lookChanged();
}

QString ListRowBadge::lookKey() const
{
    if (m_disc.alpha() == 0 && m_symbol.isEmpty())
        return {};
    return m_disc.name(QColor::HexArgb) + QLatin1Char('|') + m_symbol + QLatin1Char('|') + m_symbolColor.name(QColor::HexArgb);
}

void ListRowBadge::paintLook(QPainter &painter, const QSizeF &size) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_disc);
    painter.drawEllipse(QRectF(QPointF(0, 0), size));
    if (m_symbol.isEmpty())
        return;
    // Centred on whole pixels, as a symbol item centred by anchors is.
    QFont font;
    font.setFamily(QStringLiteral("Material Icons"));
    font.setPixelSize(int(kSymbolSide));
    painter.save();
    painter.translate(std::round((size.width() - kSymbolSide) / 2), std::round((size.height() - kSymbolSide) / 2));
    SymbolFace::paintSymbol(painter, QSizeF(kSymbolSide, kSymbolSide), m_symbol, font, m_symbolColor);
    painter.restore();
}

} // namespace movara
