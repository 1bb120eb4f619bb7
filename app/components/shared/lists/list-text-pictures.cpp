#include "components/shared/lists/list-text-pictures.h"

#include <QColorSpace>
#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QSet>

#include <cmath>
#include <cstring>
#include <deque>
#include <vector>

namespace movara {

namespace {

/// Room around a text's line for the glyphs' ink that reaches past their advances.
constexpr int kInkMargin = 3;

/// What a text's pixels depend on, besides the glyphs: the same key on the same ground gives the same pixels.
struct Look {
    QList<QGlyphRun> runs;
    QRgb color = 0;
    qreal opacity = 1;
    /// Where the line starts in its picture: glyphs are placed to a fraction of a pixel.
    QPointF start;
    QRgb ground = 0;
    QImage::Format format = QImage::Format_Invalid;
    QPainter::RenderHints hints;

    bool operator==(const Look &other) const
    {
        return color == other.color && opacity == other.opacity && start == other.start && ground == other.ground &&
               format == other.format && hints == other.hints && runs == other.runs;
    }
};

size_t hashOf(const Look &look)
{
    size_t seed = qHashMulti(0, look.color, look.opacity, look.start.x(), look.start.y(), look.ground, int(look.format),
                             int(look.hints));
    for (const QGlyphRun &run : look.runs) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        seed = qHashMulti(seed, run.rawFont().pixelSize(), run.rawFont().weight(), int(run.rawFont().style()),
                          qHashBits(glyphs.constData(), size_t(glyphs.size()) * sizeof(quint32)),
                          qHashBits(positions.constData(), size_t(positions.size()) * sizeof(QPointF)));
    }
    return seed;
}

struct Kept {
    Look look;
    /// The text on its ground, or a null picture where its ink reached past the room kept for it.
    QImage picture;
};

/// The pictures of one thread's painters (a render loop may paint on a thread of its own).
struct Store {
    QHash<size_t, Kept> kept;
    std::deque<size_t> order;
    /// Texts drawn once: a text is kept the second time it is drawn, so that a text shown once costs nothing more.
    QSet<size_t> seen;
    std::vector<QRgb> groundLine;
};

Store &store()
{
    thread_local Store pictures;
    // The glyphs hold their fonts: they go with the application, before the fonts' own stores do.
    static const bool lettingGo = (qAddPostRoutine([] { store() = {}; }), true);
    Q_UNUSED(lettingGo);
    return pictures;
}

void drawGlyphs(QPainter &painter, const QPointF &at, const QList<QGlyphRun> &runs)
{
    for (const QGlyphRun &run : runs)
        painter.drawGlyphRun(at, run);
}

/// Whether all pixels of the part of the picture are the given colour.
bool isGround(const QImage &image, const QRect &part, QRgb ground, std::vector<QRgb> &line)
{
    line.assign(size_t(part.width()), ground);
    const size_t bytes = size_t(part.width()) * sizeof(QRgb);
    for (int y = part.top(); y <= part.bottom(); ++y)
        if (std::memcmp(reinterpret_cast<const QRgb *>(image.constScanLine(y)) + part.x(), line.data(), bytes) != 0)
            return false;
    return true;
}

/// Whether the outermost pixels of the picture are all the given colour: the text's ink stayed inside.
bool hasClearEdge(const QImage &picture, QRgb ground, std::vector<QRgb> &line)
{
    const QRect all = picture.rect();
    return isGround(picture, {all.left(), all.top(), all.width(), 1}, ground, line) &&
           isGround(picture, {all.left(), all.bottom(), all.width(), 1}, ground, line) &&
           isGround(picture, {all.left(), all.top(), 1, all.height()}, ground, line) &&
           isGround(picture, {all.right(), all.top(), 1, all.height()}, ground, line);
}

/// The text drawn on its ground as it would be drawn on the device through `toPicture`, the device's
/// transform moved to the picture's corner.
QImage pictureOf(const Look &look, const QPointF &at, const QTransform &toPicture, const QSize &size, const QImage &device)
{
    QImage picture(size, look.format);
    picture.setColorSpace(device.colorSpace());
    picture.fill(look.ground);
    QPainter painter(&picture);
    painter.setRenderHints(~look.hints, false);
    painter.setRenderHints(look.hints, true);
    painter.setOpacity(look.opacity);
    painter.setPen(QColor::fromRgba(look.color));
    painter.setTransform(toPicture);
    drawGlyphs(painter, at, look.runs);
    painter.end();
    return picture;
}

} // namespace

void ListTextPictures::draw(QPainter &painter, const QPointF &at, const QColor &color, const QList<QGlyphRun> &runs,
                            const QRect &deviceClip)
{
    if (runs.isEmpty())
        return;
    QPaintDevice *device = painter.device();
    const QTransform transform = painter.deviceTransform();
    const bool onPixels = device && device->devType() == QInternal::Image && transform.type() <= QTransform::TxTranslate &&
                          transform == painter.worldTransform();
    if (!onPixels) {
        drawGlyphs(painter, at, runs);
        return;
    }
    const auto &image = *static_cast<const QImage *>(device);
    QRectF line;
    for (const QGlyphRun &run : runs)
        line = line.united(run.boundingRect());
    // The line's box on the device, with room for the ink.
    const QPointF start = transform.map(at);
    const QRect placed = line.translated(start).toAlignedRect().adjusted(-kInkMargin, -kInkMargin, kInkMargin, kInkMargin);
    QRect shown = placed & image.rect();
    if (!deviceClip.isEmpty())
        shown &= deviceClip;
    if (shown.isEmpty())
        return;
    const QImage::Format format = image.format();
    const bool ownFormat = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
    if (!ownFormat || placed.width() * placed.height() > kLargestPicture) {
        drawGlyphs(painter, at, runs);
        return;
    }
    Store &pictures = store();
    const QRgb ground = reinterpret_cast<const QRgb *>(image.constScanLine(shown.top()))[shown.left()];
    // A picture is copied over its ground: only an opaque ground gives back what blending would.
    if (qAlpha(ground) != 255 || !isGround(image, shown, ground, pictures.groundLine)) {
        drawGlyphs(painter, at, runs);
        return;
    }
    // The line's glyphs fall on pixels by where it starts in its picture: the same start, the same pixels.
    Look look{runs, color.rgba(), painter.opacity(), start - QPointF(placed.topLeft()), ground, format, painter.renderHints()};
    const size_t key = hashOf(look);
    auto found = pictures.kept.find(key);
    if (found == pictures.kept.end() || !(found->look == look)) {
        if (!pictures.seen.contains(key)) {
            if (pictures.seen.size() >= 4 * kKept)
                pictures.seen.clear();
            pictures.seen.insert(key);
            drawGlyphs(painter, at, runs);
            return;
        }
        if (found == pictures.kept.end()) {
            if (pictures.kept.size() >= kKept) {
                pictures.kept.remove(pictures.order.front());
                pictures.order.pop_front();
            }
            pictures.order.push_back(key);
            found = pictures.kept.insert(key, {});
        }
        const QImage picture = pictureOf(look, at, QTransform::fromTranslate(transform.dx() - placed.x(), transform.dy() - placed.y()),
                                         placed.size(), image);
        found->picture = hasClearEdge(picture, ground, pictures.groundLine) ? picture : QImage();
        found->look = std::move(look);
    }
    if (found->picture.isNull()) {
        drawGlyphs(painter, at, runs);
        return;
    }
    const QTransform world = painter.worldTransform();
    const qreal opacity = painter.opacity();
    painter.resetTransform();
    painter.setOpacity(1);
    painter.drawImage(shown.topLeft(), found->picture, shown.translated(-placed.topLeft()));
    painter.setOpacity(opacity);
    painter.setWorldTransform(world);
}

} // namespace movara
