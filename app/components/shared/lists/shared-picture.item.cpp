#include "components/shared/lists/shared-picture.item.h"

#include "components/shared/lists/inked-parts.h"

#include <QHash>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <span>
#include <typeinfo>
#include <utility>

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

/// A part of a kept picture that holds ink, as a picture of its own, and where it stands in the item. An
/// opaque part has a picture without an alpha channel as well, which the renderer copies and draws nothing
/// under; blended at an opacity, it would round otherwise than the picture with one.
struct ShownPart {
    QImage picture;
    QRectF place;
    QImage opaque;
    /// The kept picture whose pixels the part's pictures show.
    QImage whole;

    const QImage &shownAt(bool wholly) const { return wholly && !opaque.isNull() ? opaque : picture; }
};

/// Whether the item is drawn at its full opacity, none of its own or its parents' taken away.
bool drawnWholly(const QQuickItem &item)
{
    for (const QQuickItem *shown = &item; shown; shown = shown->parentItem())
        if (shown->opacity() < 1)
            return false;
    return true;
}

/// The inked parts of the kept pictures drawn pixel for pixel, by the pictures' cache keys: found once for
/// each picture, which all items of its look share.
QHash<qint64, std::vector<ShownPart>> &inkedPictureParts()
{
    static QHash<qint64, std::vector<ShownPart>> parts;
    return parts;
}

/// The pixels of a part of the picture, not copied: the part's picture shows the picture's own pixels, which
/// stay as long as the picture does. An opaque premultiplied pixel is the pixel without an alpha channel.
QImage pixelsOf(const QImage &picture, const QRect &part, QImage::Format format)
{
    if (part == picture.rect() && format == picture.format())
        return picture;
    QImage pixels(picture.constBits() + qsizetype(part.y()) * picture.bytesPerLine() + qsizetype(part.x()) * 4, part.width(),
                  part.height(), picture.bytesPerLine(), format);
    pixels.setDevicePixelRatio(picture.devicePixelRatio());
    return pixels;
}

/// The parts of the picture that hold ink: drawn where they stand, pixel for pixel, they give what the whole
/// picture gives there, and the clear pixels between them are not blended at all.
const std::vector<ShownPart> &inkedPartsOf(const QImage &picture)
{
    QHash<qint64, std::vector<ShownPart>> &kept = inkedPictureParts();
    if (const auto found = kept.constFind(picture.cacheKey()); found != kept.constEnd())
        return *found;
    if (kept.size() >= kMostSharedPictures)
        kept.clear();
    std::vector<ShownPart> parts;
    const qreal ratio = picture.devicePixelRatio();
    for (const InkedPart &part : inkedParts(picture, kPixelsPerPicture)) {
        const QRectF place(QPointF(part.rect.topLeft()) / ratio, QSizeF(part.rect.size()) / ratio);
        parts.push_back({pixelsOf(picture, part.rect, picture.format()), place,
                         part.opaque ? pixelsOf(picture, part.rect, QImage::Format_RGB32) : QImage(), picture});
    }
    return *kept.insert(picture.cacheKey(), std::move(parts));
}

/// A kept picture drawn onto a size that is not whole pixels, as the software renderer's image node draws
/// it, filtered, at a corner on a whole pixel.
struct ScaledKey {
    qint64 picture;
    QSizeF size;

    bool operator==(const ScaledKey &other) const { return picture == other.picture && size == other.size; }
};

size_t qHash(const ScaledKey &key, size_t seed = 0) { return qHashMulti(seed, key.picture, key.size.width(), key.size.height()); }

QHash<ScaledKey, QImage> &scaledPictures()
{
    static QHash<ScaledKey, QImage> pictures;
    return pictures;
}

/// The picture filtered onto `size` (item pixels at the picture's ratio), over a clear picture of whole
/// pixels that holds it: drawn pixel for pixel at a whole pixel, it gives what filtering the picture there
/// gives, but costs a copy of its pixels rather than filtering each of them anew in every frame.
const QImage &scaledPictureOf(const QImage &picture, const QSizeF &size)
{
    QHash<ScaledKey, QImage> &kept = scaledPictures();
    const ScaledKey key{picture.cacheKey(), size};
    if (const auto found = kept.constFind(key); found != kept.constEnd())
        return *found;
    if (kept.size() >= kMostSharedPictures)
        kept.clear();
    const qreal ratio = picture.devicePixelRatio();
    const QSizeF pixels = size * ratio;
    QImage scaled(int(std::ceil(pixels.width())), int(std::ceil(pixels.height())), QImage::Format_ARGB32_Premultiplied);
    scaled.fill(Qt::transparent);
    {
        // As the image node draws it: filtered, without antialiased edges.
        QPainter painter(&scaled);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), pixels), picture, QRectF(picture.rect()));
    }
    scaled.setDevicePixelRatio(ratio);
    return *kept.insert(key, std::move(scaled));
}

/// The picture an item of that size shows pixel for pixel under the software renderer: the kept picture
/// where it falls on whole pixels, else the kept picture filtered onto the item's size where the item
/// stands on a whole pixel of the window, unmoved, unscaled; none where it must be filtered as it is drawn.
const QImage *pixelPictureOf(const QQuickItem &item, const QImage &picture, const QSizeF &size, qreal ratio)
{
    if (SharedPictureItem::fallsOnPixels(size, ratio))
        return &picture;
    const QPointF corner = item.mapToScene(QPointF(0, 0)) * ratio;
    const QPointF far = item.mapToScene(QPointF(size.width(), size.height())) * ratio;
    const bool onPixel = corner.x() == std::round(corner.x()) && corner.y() == std::round(corner.y());
    if (!onPixel || far - corner != QPointF(size.width(), size.height()) * ratio)
        return nullptr;
    return &scaledPictureOf(picture, size);
}

/// Writes the number in base 36 at the end of the key, without a string of its own.
void appendKeyNumber(QString &key, quint64 value)
{
    char16_t digits[13];
    qsizetype first = std::size(digits);
    do {
        const auto digit = char16_t(value % 36);
        digits[--first] = digit < 10 ? char16_t(u'0' + digit) : char16_t(u'a' + digit - 10);
        value /= 36;
    } while (value != 0);
    key.append(QStringView(digits + first, std::size(digits) - first));
}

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
    forgetCurrent();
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
    QString key;
    appendKeyNumber(key, std::bit_cast<quint64>(value));
    return key;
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
    if (newGeometry.size() != oldGeometry.size()) {
        forgetCurrent();
        update();
    }
    // The host draws the picture at the item's place.
    hostChanged();
}

void SharedPictureItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged) {
        forgetCurrent();
        update();
    }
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
    if (pictures.size() >= kMostSharedPictures) {
        pictures.clear();
        inkedPictureParts().clear();
        scaledPictures().clear();
    }
    pictures.insert(key, picture);
    return picture;
}

QString SharedPictureItem::pictureKey(const QString &look, const QSizeF &size, qreal ratio) const
{
    // Built for every item a view makes, into one buffer. The kind is the C++ class, which paints the look
    // (a QML type over it paints the same): its type's name goes in by address, which no other class shares,
    // and the numbers as their bits. Each goes in as four characters of sixteen bits, so the key is the
    // kind, the look and a tail of fixed length: two keys are equal only where all their parts are.
    const quint64 numbers[] = {quint64(quintptr(typeid(*this).name())), std::bit_cast<quint64>(size.width()),
                               std::bit_cast<quint64>(size.height()), std::bit_cast<quint64>(ratio)};
    QString key(look.size() + 4 * qsizetype(std::size(numbers)), Qt::Uninitialized);
    char16_t *at = reinterpret_cast<char16_t *>(key.data());
    const auto put = [&at](quint64 value) {
        for (int shift = 48; shift >= 0; shift -= 16)
            *at++ = char16_t(value >> shift);
    };
    put(numbers[0]);
    std::copy_n(reinterpret_cast<const char16_t *>(look.constData()), look.size(), at);
    at += look.size();
    for (size_t i = 1; i < std::size(numbers); ++i)
        put(numbers[i]);
    return key;
}

const SharedPictureItem::Current &SharedPictureItem::current(qreal ratio) const
{
    if (m_keepsPicture && m_currentFresh && m_current.ratio == ratio)
        return m_current;
    const QString look = lookKey();
    const QSizeF size = pictureSize();
    if (look.isEmpty() || size.width() <= 0 || size.height() <= 0) {
        m_current = {{}, {}, size, ratio};
    } else {
        QString key = pictureKey(look, size, ratio);
        QImage picture = pictureFor(key, ratio);
        m_current = {std::move(key), std::move(picture), size, ratio};
    }
    m_currentFresh = true;
    return m_current;
}

SharedPictureItem::Shown SharedPictureItem::shownPicture(qreal ratio) const
{
    const Current &shown = current(ratio);
    if (shown.key.isEmpty())
        return {};
    return {shown.picture, shown.size};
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
        const QImage *pixels = pixelPictureOf(*item, picture.picture, picture.size, ratio);
        if (!pixels) {
            shown.push_back({picture.picture, item->mapRectToItem(host, QRectF(QPointF(0, 0), picture.size)), item->opacity(), false});
            continue;
        }
        const bool wholly = drawnWholly(*item);
        for (const ShownPart &part : inkedPartsOf(*pixels))
            shown.push_back({part.shownAt(wholly), item->mapRectToItem(host, part.place), item->opacity(), true});
    }
    return shown;
}

bool SharedPictureItem::fallsOnPixels(const QSizeF &size, qreal ratio)
{
    return std::ceil(size.width() * ratio) == size.width() * ratio && std::ceil(size.height() * ratio) == size.height() * ratio;
}

QSGNode *SharedPictureItem::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    const Current *shown = m_drawnBy || !window() ? nullptr : &current(window()->effectiveDevicePixelRatio());
    if (!shown || shown->key.isEmpty()) {
        delete node;
        m_shownKey.clear();
        return nullptr;
    }
    // A picture shown at exactly its own pixels looks the same unfiltered, and the software renderer then
    // blits it rather than filtering every pixel, and only its inked parts; under another renderer, or
    // where it cannot be filtered once, it is filtered, whole.
    const bool software = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    const QImage *pixels = software ? pixelPictureOf(*this, shown->picture, shown->size, shown->ratio) : nullptr;
    const bool unfiltered = pixels != nullptr;
    const ShownPart whole{shown->picture, QRectF(QPointF(0, 0), shown->size)};
    const std::span<const ShownPart> parts = unfiltered ? std::span<const ShownPart>(inkedPartsOf(*pixels))
                                                        : std::span<const ShownPart>(&whole, 1);
    if (parts.empty()) {
        delete node;
        m_shownKey.clear();
        return nullptr;
    }
    // The first part is the item's node, the others its children.
    auto *image = static_cast<QSGImageNode *>(node);
    if (!image) {
        image = window()->createImageNode();
        image->setOwnsTexture(true);
    }
    const QSGTexture::Filtering filtering = unfiltered ? QSGTexture::Nearest : QSGTexture::Linear;
    if (shown->key == m_shownKey && image->texture() && image->filtering() == filtering)
        return image;
    // A part's node goes out of the scene before it is deleted, so that the renderer lets go of it whole.
    while (image->childCount() > int(parts.size()) - 1) {
        QSGNode *gone = image->lastChild();
        image->removeChildNode(gone);
        delete gone;
    }
    // A part's node has its picture before it goes into the scene: the renderer reads it as it comes.
    QSGNode *child = image->firstChild();
    const bool wholly = drawnWholly(*this);
    for (size_t at = 0; at < parts.size(); ++at) {
        QSGImageNode *partNode = image;
        if (at > 0 && child)
            partNode = static_cast<QSGImageNode *>(std::exchange(child, child->nextSibling()));
        else if (at > 0)
            partNode = window()->createImageNode();
        partNode->setTexture(window()->createTextureFromImage(parts[at].shownAt(wholly)));
        partNode->setFiltering(filtering);
        partNode->setRect(parts[at].place);
        if (partNode->parent() || partNode == image)
            continue;
        partNode->setOwnsTexture(true);
        partNode->setFlag(QSGNode::OwnedByParent);
        image->appendChildNode(partNode);
    }
    m_shownKey = shown->key;
    return image;
}

} // namespace movara
