#include "components/pages/ability-config-page/rounded-ground.item.h"

#include "components/pages/ability-config-page/corner-pictures.h"
#include "components/pages/ability-config-page/painted-ground.node.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTexture>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace movara {

namespace {

constexpr int kCorners = 4;

/// A rounded box of twice the radius, painted as a rounded rectangle paints its corners. On a plain ground
/// the picture holds what the rectangle's corners blend to over it, opaque; on none it is clear around the
/// box, to blend over what lies under it to the same pixels.
QImage cornersPicture(int radius, const QColor &color, const QColor &ground, qreal ratio)
{
    const int side = qRound(2 * radius * ratio);
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(QRectF(0, 0, 2 * radius, 2 * radius), radius, radius);
    }
    if (ground.alpha() < 255)
        return picture;
    // Without an alpha channel the renderer takes the corners as opaque.
    QImage onGround(side, side, QImage::Format_RGB32);
    onGround.setDevicePixelRatio(ratio);
    onGround.fill(ground);
    QPainter(&onGround).drawImage(0, 0, picture);
    return onGround;
}

/// The largest box, in item pixels, that is drawn as one node over a ground painted under it.
constexpr qreal kLargestPaintedOver = 128 * 128;

/// The plain boxes: the whole box under opaque corners; else the band across the whole width between the
/// corners' rows, and the bands between the corners above and below it.
std::vector<QRectF> plainBoxes(qreal w, qreal h, int r, bool underCorners)
{
    if (r == 0 || underCorners)
        return {QRectF(0, 0, w, h)};
    return {QRectF(0, r, w, h - 2 * r), QRectF(r, 0, w - 2 * r, r), QRectF(r, h - r, w - 2 * r, r)};
}

} // namespace

RoundedGround::RoundedGround(QQuickItem *parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void RoundedGround::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void RoundedGround::setRadius(qreal radius)
{
    if (m_radius == radius)
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void RoundedGround::setCornerColor(const QColor &color)
{
    if (m_cornerColor == color)
        return;
    m_cornerColor = color;
    emit cornerColorChanged();
    update();
}

int RoundedGround::drawnRadius() const { return std::max(0, qFloor(std::min({width() / 2, height() / 2, m_radius}))); }

void RoundedGround::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode *RoundedGround::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (width() <= 0 || height() <= 0 || m_color.alpha() == 0) {
        delete oldNode;
        return nullptr;
    }
    const int r = drawnRadius();
    // One node can tell the renderer only that all of its box is opaque or none of it: an opaque box with
    // blended corners keeps its plain boxes opaque as nodes of their own, unless it is small, when painting
    // what lies under it costs less than the renderer's work for the nodes.
    const bool paintedAsOne = cornerPictures::paintsWithPainter(window())
        && (r == 0 || opaqueCorners() || m_color.alpha() < 255 || width() * height() <= kLargestPaintedOver);
    if (paintedAsOne)
        return paintAsOne(oldNode, r);
    if (oldNode && oldNode->type() == QSGNode::RenderNodeType) {
        delete oldNode;
        oldNode = nullptr;
    }
    auto *node = static_cast<cornerPictures::PictureOwner *>(oldNode);
    const std::vector<QRectF> boxes = plainBoxes(width(), height(), r, opaqueCorners());
    const int boxCount = int(boxes.size());
    const int wanted = r > 0 ? boxCount + kCorners : boxCount;
    // Another make-up of boxes takes a node of its own: nodes added to one that is shown already are
    // placed by the software renderer without the item's position.
    if (node && node->childCount() != wanted) {
        delete node;
        node = nullptr;
    }
    if (!node)
        node = new cornerPictures::PictureOwner;
    const qreal ratio = window()->effectiveDevicePixelRatio();
    QSGTexture *gone = nullptr;
    if (r > 0
        && (!node->picture() || node->ratio() != ratio || m_pictureRadius != r || m_pictureColor != m_color
            || m_pictureCornerColor != m_cornerColor)) {
        const QImage picture = cornerPictures::keptPicture(pictureKey(r, ratio), [&] { return cornersPicture(r, m_color, m_cornerColor, ratio); });
        gone = node->exchangePicture(window()->createTextureFromImage(picture), ratio);
        m_pictureRadius = r;
        m_pictureColor = m_color;
        m_pictureCornerColor = m_cornerColor;
    }

    // The corners never show a picture that is gone, nor none: the software renderer reads it as they join.
    cornerPictures::keepChildren(node, wanted, [this, node, boxCount](int place) -> QSGNode * {
        if (place < boxCount)
            return window()->createRectangleNode();
        QSGImageNode *corner = window()->createImageNode();
        corner->setFiltering(QSGTexture::Nearest);
        corner->setTexture(node->picture());
        return corner;
    });
    QSGNode *child = node->firstChild();
    for (const QRectF &rect : boxes) {
        auto *box = static_cast<QSGRectangleNode *>(child);
        if (box->rect() != rect)
            box->setRect(rect);
        if (box->color() != m_color)
            box->setColor(m_color);
        child = child->nextSibling();
    }
    if (r > 0)
        cornerPictures::placeCorners(child, QRectF(0, 0, width(), height()), r, node->picture());
    delete gone;
    return node;
}

QSGNode *RoundedGround::paintAsOne(QSGNode *oldNode, int r)
{
    if (oldNode && oldNode->type() != QSGNode::RenderNodeType) {
        delete oldNode;
        oldNode = nullptr;
    }
    auto *node = oldNode ? static_cast<PaintedGroundNode *>(oldNode) : new PaintedGroundNode(window());
    PaintedGroundNode::Ground ground;
    for (const QRectF &box : plainBoxes(width(), height(), r, opaqueCorners()))
        ground.boxes.push_back({box, m_color});
    ground.opaque = m_color.alpha() == 255 && (r == 0 || opaqueCorners());
    if (r > 0) {
        const qreal ratio = window()->effectiveDevicePixelRatio();
        if (m_corners.isNull() || m_cornersRatio != ratio || m_pictureRadius != r || m_pictureColor != m_color
            || m_pictureCornerColor != m_cornerColor) {
            m_corners = cornerPictures::keptPicture(pictureKey(r, ratio), [&] { return cornersPicture(r, m_color, m_cornerColor, ratio); });
            m_cornersRatio = ratio;
            m_pictureRadius = r;
            m_pictureColor = m_color;
            m_pictureCornerColor = m_cornerColor;
        }
        ground.picture = m_corners;
        for (const cornerPictures::CornerPlace &place : cornerPictures::cornerPlaces(QRectF(0, 0, width(), height()), r, ground.picture.size()))
            ground.corners.push_back({place.target, place.source});
    }
    node->setGround(std::move(ground));
    return node;
}

QString RoundedGround::pictureKey(int r, qreal ratio) const
{
    return QStringLiteral("box %1 %2 %3 %4")
        .arg(r)
        .arg(m_color.name(QColor::HexArgb), m_cornerColor.name(QColor::HexArgb))
        .arg(ratio);
}

} // namespace movara
