#include "components/pages/ability-config-page/painted-ground.node.h"

#include <QPainter>
#include <QQuickWindow>
#include <QRegion>
#include <QSGRendererInterface>
#include <QTransform>

namespace movara {

namespace {

bool sameGround(const PaintedGroundNode::Ground &a, const PaintedGroundNode::Ground &b)
{
    return a.boxes == b.boxes && a.color == b.color && a.corners == b.corners && a.smooth == b.smooth
        && a.opaque == b.opaque && a.picture.cacheKey() == b.picture.cacheKey();
}

} // namespace

void PaintedGroundNode::setGround(Ground ground)
{
    if (sameGround(ground, m_ground))
        return;
    m_ground = std::move(ground);
    m_bounds = {};
    for (const QRectF &box : m_ground.boxes)
        m_bounds = m_bounds.united(box);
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
    struct Placed {
        const Corner *corner;
        QRect inWindow;
    };
    std::vector<Placed> corners;
    corners.reserve(m_ground.corners.size());
    for (const Corner &corner : m_ground.corners)
        corners.push_back({&corner, transform.mapRect(corner.target).toAlignedRect()});

    painter->save();
    painter->setOpacity(inheritedOpacity());
    // As the renderer's rectangle and image nodes draw.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, m_ground.smooth);
    painter->setBrush(QBrush());
    const QRegion parts = region->intersected(transform.mapRect(m_bounds).toAlignedRect());
    for (const QRect &part : parts) {
        // The clip is in the window's coordinates: it goes in before the node's transform.
        painter->setWorldTransform(QTransform());
        painter->setClipRect(part, Qt::ReplaceClip);
        painter->setWorldTransform(transform);
        for (const QRectF &box : m_ground.boxes)
            painter->fillRect(box, m_ground.color);
        for (const Placed &placed : corners) {
            if (placed.inWindow.intersects(part))
                painter->drawImage(placed.corner->target, m_ground.picture, placed.corner->source);
        }
    }
    painter->restore();
}

} // namespace movara
