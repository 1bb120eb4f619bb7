#pragma once

#include "components/shared/lists/shared-picture.item.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// A box with rounded corners filling the item in one colour, optionally outlined: the card or the bar of
/// a view that shows many alike, such as the nodes of a graph. The software renderer paints the corners of
/// every rounded rectangle into a picture of their own; boxes of one look and size share one instead.
class RoundedBoxFace : public movara::SharedPictureItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookPropertyChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY lookPropertyChanged)
    Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth NOTIFY lookPropertyChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY lookPropertyChanged)
public:
    explicit RoundedBoxFace(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal width);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color);

    /// Paints a box as a Rectangle of that look draws itself: the radius at most half the shorter side, the
    /// outline (where it has a width and a colour) inside the box, over the fill.
    static void paintBox(QPainter &painter, const QRectF &box, qreal radius, const QColor &color, qreal borderWidth,
                         const QColor &borderColor);

signals:
    void lookPropertyChanged();

protected:
    QString lookKey() const override;
    void paintLook(QPainter &painter, const QSizeF &size) const override;

private:
    bool outlined() const { return m_borderWidth > 0 && m_borderColor.alpha() > 0; }

    QColor m_color = Qt::white;
    qreal m_radius = 0;
    qreal m_borderWidth = 0;
    QColor m_borderColor = Qt::black;
};

} // namespace movara
