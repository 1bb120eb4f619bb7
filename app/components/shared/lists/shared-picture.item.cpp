#include "components/shared/lists/shared-picture.item.h"

#include <QHash>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>

#include <bit>
#include <cmath>

namespace movara {

namespace {

/// Every look painted so far, by kind, look, size and pixel ratio. A view has a handful of looks; the bound
/// only keeps an unusual sequence of sizes from growing it without end.
QHash<QString, QImage> &sharedPictures()
{
    static QHash<QString, QImage> pictures;
    return pictures;
}
constexpr qsizetype kMostSharedPictures = 256;

} // namespace

SharedPictureItem::SharedPictureItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

SharedPictureItem::~SharedPictureItem()
{
    hostChanged();
}

void SharedPictureItem::lookChanged()
{
    update();
    hostChanged();
}

void SharedPictureItem::hostChanged()
{
    if (m_drawnBy)
        m_drawnBy->update();
}

void SharedPictureItem::setDrawnBy(QQuickItem *host)
{
    if (host == m_drawnBy)
        return;
    hostChanged();
    m_drawnBy = host;
    hostChanged();
    update();
}

QString SharedPictureItem::keyNumber(qreal value)
{
    return QString::number(std::bit_cast<quint64>(value), 36);
}

void SharedPictureItem::paintHalo(QPainter &painter, const QSizeF &size, qreal diameter, const QColor &color)
{
    QColor halo = color;
    halo.setAlphaF(halo.alphaF() * 0.25);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(QRectF((size.width() - diameter) / 2, (size.height() - diameter) / 2, diameter, diameter));
    painter.restore();
}

void SharedPictureItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
    // The host draws the picture at the item's place.
    hostChanged();
}

void SharedPictureItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged)
        update();
    if (change == ItemDevicePixelRatioHasChanged || change == ItemVisibleHasChanged || change == ItemOpacityHasChanged)
        hostChanged();
}

QImage SharedPictureItem::pictureFor(const QString &key, qreal ratio) const
{
    QHash<QString, QImage> &pictures = sharedPictures();
    if (const auto found = pictures.constFind(key); found != pictures.constEnd())
        return *found;
    const QSizeF size = pictureSize();
    QImage picture(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        paintLook(painter, size);
    }
    if (pictures.size() >= kMostSharedPictures)
        pictures.clear();
    pictures.insert(key, picture);
    return picture;
}

QString SharedPictureItem::pictureKey(const QString &look, const QSizeF &size, qreal ratio) const
{
    // Built for every item a view makes: the numbers go in as their bits.
    return QLatin1String(metaObject()->className()) + QLatin1Char('|') + look + QLatin1Char('|') + keyNumber(size.width())
           + QLatin1Char('x') + keyNumber(size.height()) + QLatin1Char('@') + keyNumber(ratio);
}

SharedPictureItem::Shown SharedPictureItem::shownPicture(qreal ratio) const
{
    const QString look = lookKey();
    const QSizeF size = pictureSize();
    if (look.isEmpty() || size.width() <= 0 || size.height() <= 0)
        return {};
    return {pictureFor(pictureKey(look, size, ratio), ratio), size};
}

std::vector<ListTextsNode::Picture> SharedPictureItem::picturesIn(const QQuickItem *host, const std::vector<QPointer<SharedPictureItem>> &items)
{
    std::vector<ListTextsNode::Picture> shown;
    if (!host->window())
        return shown;
    const qreal ratio = host->window()->effectiveDevicePixelRatio();
    for (const QPointer<SharedPictureItem> &item : items) {
        if (!item || !item->isVisible() || item->opacity() <= 0)
            continue;
        const Shown picture = item->shownPicture(ratio);
        if (picture.picture.isNull())
            continue;
        shown.push_back({picture.picture, item->mapRectToItem(host, QRectF(QPointF(0, 0), picture.size)), item->opacity(),
                         fallsOnPixels(picture.size, ratio)});
    }
    return shown;
}

bool SharedPictureItem::fallsOnPixels(const QSizeF &size, qreal ratio)
{
    return std::ceil(size.width() * ratio) == size.width() * ratio && std::ceil(size.height() * ratio) == size.height() * ratio;
}

QSGNode *SharedPictureItem::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    const QString look = lookKey();
    const QSizeF size = pictureSize();
    if (m_drawnBy || look.isEmpty() || size.width() <= 0 || size.height() <= 0 || !window()) {
        delete node;
        m_shownKey.clear();
        return nullptr;
    }
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QString key = pictureKey(look, size, ratio);
    auto *image = static_cast<QSGImageNode *>(node);
    if (!image) {
        image = window()->createImageNode();
        image->setOwnsTexture(true);
    }
    if (key != m_shownKey || !image->texture()) {
        image->setTexture(window()->createTextureFromImage(pictureFor(key, ratio)));
        m_shownKey = key;
    }
    // A picture shown at exactly its own pixels looks the same unfiltered, and the software renderer then
    // blits it rather than filtering every pixel; scaled, or under another renderer, it is filtered.
    const bool software = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    image->setFiltering(software && fallsOnPixels(size, ratio) ? QSGTexture::Nearest : QSGTexture::Linear);
    image->setRect(QRectF(QPointF(0, 0), size));
    return image;
}

} // namespace movara
