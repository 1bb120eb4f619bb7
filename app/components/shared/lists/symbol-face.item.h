#pragma once

#include "components/shared/lists/shared-picture.item.h"

#include <QColor>
#include <QFont>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// A symbol or a glyph centred in the item, in one font and colour, optionally over a faint round halo (a
/// quarter of its colour) while pointed at or focused: a row's menu button or a picture's stand-in symbol.
/// A table shows the same few in every row, so they share their painted pictures instead of laying out a
/// text each.
class SymbolFace : public movara::SharedPictureItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY lookPropertyChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY lookPropertyChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookPropertyChanged)
    Q_PROPERTY(bool halo READ hasHalo WRITE setHalo NOTIFY lookPropertyChanged)
    Q_PROPERTY(QColor haloColor READ haloColor WRITE setHaloColor NOTIFY lookPropertyChanged)
    Q_PROPERTY(qreal haloSize READ haloSize WRITE setHaloSize NOTIFY lookPropertyChanged)
public:
    explicit SymbolFace(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    bool hasHalo() const { return m_halo; }
    void setHalo(bool halo);
    QColor haloColor() const { return m_haloColor; }
    void setHaloColor(const QColor &color);
    qreal haloSize() const { return m_haloSize; }
    void setHaloSize(qreal size);

    /// A symbol of the symbol font, `side` pixels high, in a box of that side in `parent`, named `name`: a
    /// picture's stand-in, made by the C++ item that shows the picture.
    static SymbolFace *makeSymbol(QQuickItem *parent, const QString &name, const QString &symbol, qreal side);
    /// Paints a symbol centred in a box of this size at the painter's origin, as a face of that size draws it.
    static void paintSymbol(QPainter &painter, const QSizeF &size, const QString &text, const QFont &font, const QColor &color);

signals:
    void lookPropertyChanged();

protected:
    QString lookKey() const override;
    void paintLook(QPainter &painter, const QSizeF &size) const override;

private:
    QString m_text;
    QFont m_font;
    QColor m_color = Qt::black;
    bool m_halo = false;
    QColor m_haloColor = Qt::gray;
    qreal m_haloSize = 28;
};

} // namespace movara
