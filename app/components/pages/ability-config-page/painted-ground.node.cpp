#include "components/pages/ability-config-page/painted-ground.node.h"

#include "components/pages/ability-config-page/frame-pixels.h"

#include <QPainter>
#include <QQuickWindow>
#include <QRegion>
#include <QSGRendererInterface>
#include <QTransform>

#include <optional>

namespace movara {

namespace {

bool sameGround(const PaintedGroundNode::Ground &a, const PaintedGroundNode::Ground &b)
{
    return a.boxes == b.boxes && a.corners == b.corners && a.smooth == b.smooth
        && a.opaque == b.opaque && a.picture.cacheKey() == b.picture.cacheKey();
}

} // namespace

void PaintedGroundNode::setGround(Ground ground)
{
    if (sameGround(ground, m_ground))
        return;
    m_ground = std::move(ground);
    m_bounds = {};
    for (const Box &box : m_ground.boxes)
        m_bounds = m_bounds.united(box.rect);
    for (const Corner &corner : m_ground.corners)
        m_bounds = m_bounds.united(corner.target);
    markDirty(QSGNode::DirtyMaterial);
}

QSGRenderNode::RenderingFlags PaintedGroundNode::flags() const
{
    return m_ground.opaque ? BoundedRectRendering | OpaqueRendering : BoundedRectRendering;
}

void PaintedGroundNode::render(const RenderState *state)
{
    QSGRendererInterface *renderer = m_window ? m_window->rendererInterface() : nullptr;
    auto *painter = renderer ? static_cast<QPainter *>(renderer->getResource(m_window, QSGRendererInterface::PainterResource))
                             : nullptr;
    const QRegion *region = state->clipRegion();
    if (!painter || !region || m_bounds.isEmpty())
        return;
    const QTransform transform = matrix()->toTransform();
    const QRegion parts = region->intersected(transform.mapRect(m_bounds).toAlignedRect());
    if (parts.isEmpty())
        return;
    painter->save();
    painter->setOpacity(inheritedOpacity());
    // As the renderer's rectangle and image nodes draw.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, m_ground.smooth);
    painter->setBrush(QBrush());
    if (transform.type() <= QTransform::TxTranslate)
        paintMoved(painter, parts, transform);
    else
        paintPartByPart(painter, parts, transform);
    painter->restore();
}

void PaintedGroundNode::paintMoved(QPainter *painter, const QRegion &parts, const QTransform &transform) const
{
    // Each box is cut to each part rather than clipped to it: a clip set for every part costs the painter
    // more than a small part's pixels. A cut edge falls on a part's whole pixel, so the rounding of the box's
    // own edges is the clipped fill's.
    painter->setClipping(false);
    painter->setWorldTransform(QTransform());
    const std::optional<FramePixels> pixels = FramePixels::of(*painter);
    painter->setWorldTransform(transform);
    const QPointF moved(transform.dx(), transform.dy());
    for (const QRect &part : parts) {
        const QRectF inItem = QRectF(part).translated(-moved);
        for (const Box &box : m_ground.boxes) {
            const QRectF cut = box.rect.intersected(inItem);
            if (cut.isEmpty())
                continue;
            if (pixels && box.color.alpha() == 255)
                pixels->fill(cut.translated(moved), box.color.rgba());
            else
                painter->fillRect(cut, box.color);
        }
    }
    const bool straight = pixels && FramePixels::canDraw(m_ground.picture);
    for (const Corner &corner : m_ground.corners) {
        const QRectF placed = corner.target.translated(moved);
        const QRect inWindow = placed.toAlignedRect();
        const QRegion shown = parts.intersected(inWindow);
        if (shown.isEmpty())
            continue;
        // Shown pixel for pixel, where filtering changes nothing.
        if (straight && placed == QRectF(inWindow) && corner.source == QRectF(corner.source.toRect())
            && corner.source.size() == placed.size()) {
            for (const QRect &part : shown)
                pixels->draw(m_ground.picture, corner.source.toRect(), inWindow.topLeft(), part);
            continue;
        }
        const bool whole = shown.rectCount() == 1 && shown.boundingRect() == inWindow;
        if (!whole) {
            // The clip is in the window's coordinates: it goes in before the node's transform.
            painter->setWorldTransform(QTransform());
            painter->setClipRegion(shown);
            painter->setWorldTransform(transform);
        }
        painter->drawImage(corner.target, m_ground.picture, corner.source);
        if (!whole)
            painter->setClipping(false);
    }
}

void PaintedGroundNode::paintPartByPart(QPainter *painter, const QRegion &parts, const QTransform &transform) const
{
    std::vector<QRect> corners;
    corners.reserve(m_ground.corners.size());
    for (const Corner &corner : m_ground.corners)
        corners.push_back(transform.mapRect(corner.target).toAlignedRect());
    for (const QRect &part : parts) {
        // The clip is in the window's coordinates: it goes in before the node's transform.
        painter->setWorldTransform(QTransform());
        painter->setClipRect(part, Qt::ReplaceClip);
        painter->setWorldTransform(transform);
        for (const Box &box : m_ground.boxes)
            painter->fillRect(box.rect, box.color);
        for (size_t i = 0; i < corners.size(); ++i) {
            if (corners[i].intersects(part))
                painter->drawImage(m_ground.corners[i].target, m_ground.picture, m_ground.corners[i].source);
        }
    }
}

} // namespace movara
