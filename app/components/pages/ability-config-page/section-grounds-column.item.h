#pragma once

#include <QColor>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

/// The sections of a card stacked at their own heights and as wide as the column, on rounded grounds drawn
/// by the column itself: a card's groups of sections stood each in a frame of a fill, a clipping mask and a
/// layout, and a list that hands its cards over re-lays and re-draws them all. Each SectionGroup or Repeater
/// among the children starts a group that shares one ground (or every section has its own, with
/// `groundPerSection`); groups without sections take no place. Every child but the groups is stacked. The column lays out at
/// once as a section's implicit height or its own width changes, so its height holds as soon as it is made.
/// The grounds are plain boxes rounded by caps of `cornerColor` drawn over the sections, as a mask of their
/// rounded box would: a pressed header or a chosen row that reaches a corner is rounded with the ground.
class GroundCaps;

class SectionGroundsColumn : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor groundColor READ groundColor WRITE setGroundColor NOTIFY looksChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY looksChanged)
    /// What lies around the grounds, which their corners' caps are drawn in and the spaces between them may be
    /// filled with; none leaves the corners square.
    Q_PROPERTY(QColor cornerColor READ cornerColor WRITE setCornerColor NOTIFY looksChanged)
    /// Between two grounds.
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY looksChanged)
    Q_PROPERTY(bool groundPerSection READ groundPerSection WRITE setGroundPerSection NOTIFY looksChanged)
    /// The grounds as they stand, in the column's coordinates.
    Q_PROPERTY(QList<QRectF> grounds READ grounds NOTIFY groundsChanged)
public:
    explicit SectionGroundsColumn(QQuickItem *parent = nullptr);

    QColor groundColor() const { return m_groundColor; }
    void setGroundColor(const QColor &color);
    QColor cornerColor() const { return m_cornerColor; }
    void setCornerColor(const QColor &color);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    bool groundPerSection() const { return m_groundPerSection; }
    void setGroundPerSection(bool perSection);
    QList<QRectF> grounds() const { return m_grounds; }

signals:
    void looksChanged();
    void groundsChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;

private:
    friend class GroundCaps;
    template <typename T>
    void setLook(T &member, const T &value);
    void layOut();
    /// Where the renderer paints with a QPainter: the grounds and the spaces between them as one opaque node.
    QSGNode *paintAsOne(QSGNode *oldNode);

    QColor m_groundColor = Qt::white;
    QColor m_cornerColor = Qt::transparent;
    qreal m_radius = 0;
    qreal m_spacing = 0;
    bool m_groundPerSection = false;
    QList<QRectF> m_grounds;
    bool m_layingOut = false;
    /// Over the sections; not one of them.
    QQuickItem *m_caps = nullptr;
};

} // namespace movara
