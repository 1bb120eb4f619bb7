#pragma once

#include <QColor>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSGRenderNode>

#include <vector>

class QQuickWindow;

namespace movara {

/// The texts of a list row drawn as one node, where the renderer paints with a QPainter: each text's glyphs
/// go to the painter as a text item's glyph node gives them, at their place in the item the node belongs to,
/// so they come out in the same pixels; the renderer weighs one node for the row rather than one per text.
/// Pictures go in the same way, under the texts, each as an image node draws one.
class ListTextsNode : public QSGRenderNode {
public:
    struct Text {
        /// Where the glyphs' line stands in the item.
        QPointF at;
        QColor color;
        QList<QGlyphRun> runs;
        /// Drawn at this share of the node's opacity, as a text inside a faded item.
        qreal opacity = 1;
    };

    struct Picture {
        QImage picture;
        /// Where it stands in the item.
        QRectF place;
        qreal opacity = 1;
        /// Drawn pixel for pixel rather than filtered onto its place.
        bool unfiltered = false;
    };

    explicit ListTextsNode(QQuickWindow *window) : m_window(window) {}

    /// The texts to draw and the part of the item they may draw in.
    void setTexts(std::vector<Text> texts, const QRectF &bounds);
    /// The pictures to draw, which bound the part of the item they draw in besides the texts' part.
    void setPictures(std::vector<Picture> pictures);

    void render(const RenderState *state) override;
    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_bounds; }

private:
    QQuickWindow *m_window;
    std::vector<Text> m_texts;
    std::vector<Picture> m_pictures;
    QRectF m_textBounds;
    QRectF m_pictureBounds;
    QRectF m_bounds;
};

} // namespace movara
