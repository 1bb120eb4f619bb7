#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// A rounded box of one colour with the pixels of a rounded rectangle, drawn as a plain box and four corner
/// pictures: the software renderer paints nothing that an opaque node covers, and a rounded rectangle is
/// never opaque, so whatever lay under a card's box was painted again on every frame that touched it.
class RoundedGround : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    /// The plain ground the box stands on. The corners are drawn on it, opaque like the box, so nothing under
    /// the box is painted; without one they are blended over whatever lies there and the box leaves them out.
    Q_PROPERTY(QColor cornerColor READ cornerColor WRITE setCornerColor NOTIFY cornerColorChanged)
public:
    explicit RoundedGround(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    QColor cornerColor() const { return m_cornerColor; }
    void setCornerColor(const QColor &color);
    /// The radius the corners are drawn with: whole pixels and never past half the box, as a rounded
    /// rectangle's.
    int drawnRadius() const;

signals:
    void colorChanged();
    void radiusChanged();
    void cornerColorChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

private:
    bool opaqueCorners() const { return m_cornerColor.alpha() == 255; }
    /// The ground as one node that paints it with the renderer's painter.
    QSGNode *paintAsOne(QSGNode *oldNode, int r);
    QString pictureKey(int r, qreal ratio) const;

    QColor m_color = Qt::white;
    qreal m_radius = 0;
    QColor m_cornerColor = Qt::transparent;
    /// What the corners' picture was drawn for; any other looks draw it again.
    int m_pictureRadius = 0;
    QColor m_pictureColor;
    QColor m_pictureCornerColor;
    /// The corners' picture that the ground painted as one node draws.
    QImage m_corners;
    qreal m_cornersRatio = 0;
};

} // namespace movara
