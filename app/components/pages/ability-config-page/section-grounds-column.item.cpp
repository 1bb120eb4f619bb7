#include "components/pages/ability-config-page/section-grounds-column.item.h"

#include "components/pages/ability-config-page/corner-pictures.h"
#include "components/pages/ability-config-page/painted-ground.node.h"
#include "components/pages/ability-config-page/section-group.item.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTexture>

#include <algorithm>

namespace movara {

namespace {

/// A rounded box's four corners cut out of a square of the colour around it: drawn over a plain box of the
/// ground, it leaves what a mask of the rounded box leaves, edges included.
QImage capsPicture(qreal radius, const QColor &around, qreal ratio)
{
    const int side = std::max(1, qRound(2 * radius * ratio));
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(around);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(0, 0, 2 * radius, 2 * radius), radius, radius);
    return picture;
}

} // namespace

/// The corners' caps, over the sections of their column.
class GroundCaps : public QQuickItem {
public:
    explicit GroundCaps(SectionGroundsColumn *column) : QQuickItem(column), m_column(column)
    {
        setFlag(ItemHasContents);
        setZ(1);
    }
    /// The picture is painted again only when its look changed.
    void lookChanged()
    {
        m_stale = true;
        update();
    }

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

private:
    /// Where the renderer paints with a QPainter: the caps of all grounds as one node.
    QSGNode *paintAsOne(QSGNode *oldNode);
    QImage picture(qreal ratio) const;

    SectionGroundsColumn *m_column;
    bool m_stale = true;
    /// The picture the caps painted as one node draw.
    QImage m_painted;
    qreal m_paintedRatio = 0;
};

QImage GroundCaps::picture(qreal ratio) const
{
    const qreal radius = m_column->m_radius;
    const QColor &around = m_column->m_cornerColor;
    const QString look = QStringLiteral("caps %1 %2 %3").arg(radius).arg(around.name(QColor::HexArgb)).arg(ratio);
    return cornerPictures::keptPicture(look, [&] { return capsPicture(radius, around, ratio); });
}

QSGNode *GroundCaps::paintAsOne(QSGNode *oldNode)
{
    if (oldNode && oldNode->type() != QSGNode::RenderNodeType) {
        delete oldNode;
        oldNode = nullptr;
    }
    auto *node = oldNode ? static_cast<PaintedGroundNode *>(oldNode) : new PaintedGroundNode(window());
    const qreal ratio = window()->effectiveDevicePixelRatio();
    if (m_stale || m_painted.isNull() || m_paintedRatio != ratio) {
        m_painted = picture(ratio);
        m_paintedRatio = ratio;
        m_stale = false;
    }
    PaintedGroundNode::Ground caps;
    caps.picture = m_painted;
    caps.smooth = true;
    for (const QRectF &ground : m_column->m_grounds) {
        const qreal r = std::clamp(m_column->m_radius, 0.0, std::min(ground.width(), ground.height()) / 2);
        for (const cornerPictures::CornerPlace &place : cornerPictures::cornerPlaces(ground, r, m_painted.size()))
            caps.corners.push_back({place.target, place.source});
    }
    node->setGround(std::move(caps));
    return node;
}

QSGNode *GroundCaps::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    const QList<QRectF> &grounds = m_column->m_grounds;
    if (grounds.isEmpty() || m_column->m_cornerColor.alpha() == 0 || m_column->m_radius <= 0) {
        delete oldNode;
        return nullptr;
    }
    if (cornerPictures::paintsWithPainter(window()))
        return paintAsOne(oldNode);
    if (oldNode && oldNode->type() == QSGNode::RenderNodeType) {
        delete oldNode;
        oldNode = nullptr;
    }
    auto *node = static_cast<cornerPictures::PictureOwner *>(oldNode);
    if (!node)
        node = new cornerPictures::PictureOwner;
    const qreal ratio = window()->effectiveDevicePixelRatio();
    QSGTexture *gone = nullptr;
    if (m_stale || !node->picture() || node->ratio() != ratio) {
        gone = node->exchangePicture(window()->createTextureFromImage(picture(ratio)), ratio);
        m_stale = false;
    }
    // The nodes never show a picture that is gone, nor none: the software renderer reads it as they join.
    cornerPictures::keepChildren(node, int(grounds.size()) * 4, [this, node](int) {
        QSGImageNode *image = window()->createImageNode();
        image->setFiltering(QSGTexture::Linear);
        image->setTexture(node->picture());
        return image;
    });
    QSGNode *child = node->firstChild();
    for (const QRectF &ground : grounds) {
        const qreal r = std::clamp(m_column->m_radius, 0.0, std::min(ground.width(), ground.height()) / 2);
        child = cornerPictures::placeCorners(child, ground, r, node->picture());
    }
    delete gone;
    return node;
}

SectionGroundsColumn::SectionGroundsColumn(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    m_caps = new GroundCaps(this);
}

template <typename T>
void SectionGroundsColumn::setLook(T &member, const T &value)
{
    if (member == value)
        return;
    member = value;
    emit looksChanged();
    layOut();
    update();
    static_cast<GroundCaps *>(m_caps)->lookChanged();
}

void SectionGroundsColumn::setGroundColor(const QColor &color) { setLook(m_groundColor, color); }
void SectionGroundsColumn::setCornerColor(const QColor &color) { setLook(m_cornerColor, color); }
void SectionGroundsColumn::setRadius(qreal radius) { setLook(m_radius, radius); }
void SectionGroundsColumn::setSpacing(qreal spacing) { setLook(m_spacing, spacing); }
void SectionGroundsColumn::setGroundPerSection(bool perSection) { setLook(m_groundPerSection, perSection); }

void SectionGroundsColumn::componentComplete()
{
    QQuickItem::componentComplete();
    layOut();
}

void SectionGroundsColumn::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // The caps are the first child, added before the column holds them.
    if (!m_caps || value.item == m_caps)
        return;
    if (change == ItemChildAddedChange) {
        connect(value.item, &QQuickItem::implicitHeightChanged, this, &SectionGroundsColumn::layOut);
        // A Repeater parents a new section first and moves it to its place among the others after: the
        // heights hold at once, the order by the next frame.
        layOut();
        polish();
    } else if (change == ItemChildRemovedChange) {
        disconnect(value.item, nullptr, this, nullptr);
        layOut();
    }
}

void SectionGroundsColumn::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        layOut();
}

void SectionGroundsColumn::updatePolish()
{
    layOut();
}

void SectionGroundsColumn::layOut()
{
    if (!isComponentComplete() || m_layingOut)
        return;
    m_layingOut = true;
    QList<QRectF> grounds;
    qreal y = 0;
    bool groupStarts = true;
    for (QQuickItem *child : childItems()) {
        if (child == m_caps)
            continue;
        if (qobject_cast<SectionGroup *>(child) || child->inherits("QQuickRepeater")) {
            groupStarts = true;
            continue;
        }
        if (groupStarts || m_groundPerSection) {
            if (!grounds.isEmpty())
                y += m_spacing;
            grounds.append(QRectF(0, y, width(), 0));
            groupStarts = false;
        }
        const qreal height = child->implicitHeight();
        child->setPosition(QPointF(0, y));
        child->setSize(QSizeF(width(), height));
        y += height;
        grounds.last().setBottom(y);
    }
    setImplicitHeight(y);
    m_layingOut = false;
    if (grounds == m_grounds)
        return;
    m_grounds = grounds;
    update();
    m_caps->update();
    emit groundsChanged();
}

QSGNode *SectionGroundsColumn::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (m_grounds.isEmpty() || m_groundColor.alpha() == 0) {
        delete oldNode;
        return nullptr;
    }
    if (cornerPictures::paintsWithPainter(window()) && m_groundColor.alpha() == 255 && m_cornerColor.alpha() == 255)
        return paintAsOne(oldNode);
    if (oldNode && oldNode->type() == QSGNode::RenderNodeType) {
        delete oldNode;
        oldNode = nullptr;
    }
    QSGNode *node = oldNode ? oldNode : new QSGNode;
    while (node->childCount() > m_grounds.size()) {
        QSGNode *last = node->lastChild();
        node->removeChildNode(last);
        delete last;
    }
    while (node->childCount() < m_grounds.size())
        node->appendChildNode(window()->createRectangleNode());
    QSGNode *child = node->firstChild();
    for (const QRectF &ground : std::as_const(m_grounds)) {
        auto *box = static_cast<QSGRectangleNode *>(child);
        box->setRect(ground);
        box->setColor(m_groundColor);
        child = child->nextSibling();
    }
    return node;
}

QSGNode *SectionGroundsColumn::paintAsOne(QSGNode *oldNode)
{
    if (oldNode && oldNode->type() != QSGNode::RenderNodeType) {
        delete oldNode;
        oldNode = nullptr;
    }
    auto *node = oldNode ? static_cast<PaintedGroundNode *>(oldNode) : new PaintedGroundNode(window());
    // The spaces between the grounds are filled too: the node covers all of the column, so the renderer
    // paints nothing under it, and the card's own ground is left a few large parts rather than a strip
    // between every two grounds.
    PaintedGroundNode::Ground ground;
    ground.opaque = true;
    qreal above = m_grounds.front().top();
    for (const QRectF &box : std::as_const(m_grounds)) {
        if (box.top() > above)
            ground.boxes.push_back({QRectF(box.left(), above, box.width(), box.top() - above), m_cornerColor});
        ground.boxes.push_back({box, m_groundColor});
        above = box.bottom();
    }
    node->setGround(std::move(ground));
    return node;
}

} // namespace movara
