#pragma once

#include "components/shared/lists/shared-picture.item.h"

#include <QColor>
#include <QString>

namespace movara {

/// A row's round leading badge: a disc with its symbol centred on it, painted as one picture that the rows
/// showing the same badge share. A lecture table shows one in every row, and a disc and a symbol made as two
/// items from a file cost the row more than its texts. The row that makes it gives it its colours.
class ListRowBadge : public movara::SharedPictureItem {
    Q_OBJECT
public:
    /// The symbol's side, whatever the badge's size.
    static constexpr qreal kSymbolSide = 20;

    explicit ListRowBadge(QQuickItem *parent = nullptr);

    /// The disc's colour, the symbol of the symbol font (none: the disc alone) and the symbol's colour.
    void setLook(const QColor &disc, const QString &symbol, const QColor &symbolColor);
    QColor discColor() const { return m_disc; }
    QString symbol() const { return m_symbol; }
    QColor symbolColor() const { return m_symbolColor; }

protected:
    QString lookKey() const override;
    void paintLook(QPainter &painter, const QSizeF &size) const override;

private:
    QColor m_disc = Qt::transparent;
    QString m_symbol;
    QColor m_symbolColor = Qt::black;
};

} // namespace movara
