#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSGRenderNode>

#include <vector>

class QPainter;
class QQuickWindow;
class QRegion;
class QTransform;

namespace movara {

/// Rounded grounds drawn as one node where the renderer paints with a QPainter: plain boxes, then quarters of
/// a corners' picture over them, in the pixels that a rectangle node for each box and an image node for each
/// quarter give. The part to paint is painted one rectangle of it at a time: a box filled through a clip of
/// many rectangles (a card under its opaque sections) goes line by line at twice the time of a box filled as
/// one block, and each of those nodes cost the renderer more than its pixels.
class PaintedGroundNode : public QSGRenderNode {
public:
    struct Corner {
        QRectF target;
        /// In the picture's pixels.
        QRectF source;
        bool operator==(const Corner &) const = default;
    };

    struct Box {
        QRectF rect;
        QColor color;
        bool operator==(const Box &) const = default;
    };

    struct Ground {
        /// Side by side: each pixel is painted by one box at most.
        std::vector<Box> boxes;
        std::vector<Corner> corners;
        QImage picture;
        /// The quarters filtered onto their places, rather than taken pixel for pixel.
        bool smooth = false;
        /// Whether the boxes and corners cover all of their bounds with opaque pixels.
        bool opaque = false;
    };

    explicit PaintedGroundNode(QQuickWindow *window) : m_window(window) {}

    /// Painted again only if it is another ground than the one shown.
    void setGround(Ground ground);

    void render(const RenderState *state) override;
    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override;
    QRectF rect() const override { return m_bounds; }

private:
    /// Under a transform that only moves the ground.
    void paintMoved(QPainter *painter, const QRegion &parts, const QTransform &transform) const;
    void paintPartByPart(QPainter *painter, const QRegion &parts, const QTransform &transform) const;

    QQuickWindow *m_window;
    Ground m_ground;
    QRectF m_bounds;
};

} // namespace movara
