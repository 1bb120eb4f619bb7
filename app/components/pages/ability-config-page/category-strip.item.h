#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

/// The row of category tiles over a configuration list, drawn as one item: each tile its title over its
/// detail, centred in a box as wide as the wider of them and a margin, the current tile's box filled, and a
/// tap on a tile told as `tapped`. The page opens far more often than the strip is touched, and a tile of a
/// box, two texts and a tap handler costs the opening more than its picture. Where the renderer paints with
/// a QPainter (the software renderer) the texts' glyphs and the filled box go straight to it, as text items
/// and a rectangle would give them, rather than through a picture of the whole strip; elsewhere the strip is
/// one picture. A screen reader is given the texts as items of their own (see `screenReaderActive`).
class CategoryStrip : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// One map per tile: its "title" and its "detail".
    Q_PROPERTY(QVariantList tiles READ tiles WRITE setTiles NOTIFY tilesChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QFont titleFont READ titleFont WRITE setTitleFont NOTIFY looksChanged)
    Q_PROPERTY(QFont detailFont READ detailFont WRITE setDetailFont NOTIFY looksChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY looksChanged)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY looksChanged)
    Q_PROPERTY(qreal detailOpacity READ detailOpacity WRITE setDetailOpacity NOTIFY looksChanged)
    /// The tiles as laid out, one map each: its "title" and "detail", and the rectangles that the tile and
    /// its two lines take ("box", "titleBox", "detailBox") in the strip's own coordinates. Empty until the
    /// strip is first polished.
    Q_PROPERTY(QVariantList placedTiles READ placedTiles NOTIFY layoutChanged)
    /// Whether a screen reader reads: from then on the page gives it an item for each text the strip paints.
    Q_PROPERTY(bool screenReaderActive READ isScreenReaderActive NOTIFY screenReaderActiveChanged)
public:
    explicit CategoryStrip(QQuickItem *parent = nullptr);
    ~CategoryStrip() override;

    QVariantList tiles() const { return m_tiles; }
    void setTiles(const QVariantList &tiles);
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    QFont titleFont() const { return m_titleFont; }
    void setTitleFont(const QFont &font);
    QFont detailFont() const { return m_detailFont; }
    void setDetailFont(const QFont &font);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QColor highlightColor() const { return m_highlightColor; }
    void setHighlightColor(const QColor &color);
    qreal detailOpacity() const { return m_detailOpacity; }
    void setDetailOpacity(qreal opacity);
    QVariantList placedTiles() const;
    bool isScreenReaderActive() const { return m_screenReaderActive; }

    /// The tile under that point of the strip, -1 between or outside them.
    Q_INVOKABLE int tileAt(QPointF point) const;
    /// Where a view of that width over the strip, now scrolled to `scrolled`, scrolls to show the whole of
    /// that tile while moving as little as it can: not at all when the tile shows already.
    Q_INVOKABLE qreal scrollShowing(int index, qreal scrolled, qreal viewWidth) const;

signals:
    void tilesChanged();
    void currentIndexChanged();
    void looksChanged();
    void layoutChanged();
    void screenReaderActiveChanged();
    void tapped(int index);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    /// One line of a tile, laid out as a text item lays out a line of its own.
    struct Line {
        QString text;
        QList<QGlyphRun> runs;
        QRectF rect;
    };
    struct Tile {
        QRectF box;
        Line title;
        Line detail;
        /// The title's glyphs and the detail's under them, from the title's corner.
        QList<QGlyphRun> bothLines;
    };
    /// Lays the tiles out again in the next polish, which sees every property the strip was made with and
    /// lays them out once for all of them.
    void relayout();
    /// Shapes each tile's lines, which only their texts and fonts change.
    void shapeLines();
    /// Places the tiles side by side and their lines in them.
    void placeTiles();
    void screenReaderStarted();
    /// The current tile's filled box as a picture of the whole pixels it touches, and where it stands.
    QImage highlightPicture(QRectF &place, qreal ratio) const;
    /// The whole strip as one picture, for a renderer that draws no QPainter of its own.
    QImage stripPicture(qreal ratio) const;

    QVariantList m_tiles;
    int m_currentIndex = -1;
    QFont m_titleFont;
    QFont m_detailFont;
    QColor m_textColor = Qt::black;
    QColor m_highlightColor = Qt::transparent;
    qreal m_detailOpacity = 1;
    std::vector<Tile> m_laidOut;
    bool m_shaped = false;
    int m_pressed = -1;
    bool m_screenReaderActive = false;
};

} // namespace movara
