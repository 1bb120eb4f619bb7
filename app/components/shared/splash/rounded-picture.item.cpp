#include "rounded-picture.item.h"

#include "components/shared/media/named-picture-format.h"
#include "components/shared/media/picture-disk-cache.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMetaObject>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <cmath>
#include <optional>

namespace movara {

namespace {

QString localPath(const QUrl &source)
{
    if (source.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + source.path();
    return source.isLocalFile() ? source.toLocalFile() : source.toString();
}

QImage decoded(const QByteArray &content, const QString &path)
{
    QBuffer buffer;
    buffer.setData(content);
    QImageReader reader(&buffer);
    readPictureAs(reader, namedPictureFormat(buffer, path));
    return reader.read();
}

/// The content of the file, or nothing when it cannot be read.
std::optional<QByteArray> contentOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QImage rounded(const QImage &picture, int pixels, qreal radius)
{
    if (picture.isNull() || pixels <= 0)
        return {};
    QImage drawn(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath corners;
    corners.addRoundedRect(QRectF(drawn.rect()), radius, radius);
    painter.setClipPath(corners);
    painter.drawImage(QRectF(drawn.rect()), picture);
    return drawn;
}

} // namespace

QImage roundedPicture(const QUrl &source, int pixels, qreal radius)
{
    const QString path = localPath(source);
    const auto content = contentOf(path);
    return content ? rounded(decoded(*content, path), pixels, radius) : QImage();
}

QImage keptRoundedPicture(PictureDiskCache &cache, const QUrl &source, int pixels, qreal radius)
{
    const QString path = localPath(source);
    const auto content = pixels > 0 ? contentOf(path) : std::nullopt;
    if (!content)
        return {};
    const QString key = PictureDiskCache::key(*content, QStringLiteral("rounded %1 %2").arg(pixels).arg(radius));
    if (QImage kept = cache.find(key); kept.size() == QSize(pixels, pixels))
        return kept;
    QImage drawn = rounded(decoded(*content, path), pixels, radius);
    if (!drawn.isNull())
        cache.keep(key, drawn);
    return drawn;
}

RoundedPicture::RoundedPicture(QQuickItem *parent) : QQuickPaintedItem(parent) {}

void RoundedPicture::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    update();
}

void RoundedPicture::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void RoundedPicture::setDrawn(bool drawn)
{
    if (drawn == m_drawn)
        return;
    m_drawn = drawn;
    emit drawnChanged();
}

void RoundedPicture::paint(QPainter *painter)
{
    // The file is read for each paint and not kept: an item paints again only when its size, picture or
    // screen changes, and the whole decoded picture is many times the drawn one. The drawn picture is kept
    // on disk: the splash paints the same one at each start, while the window waits for its first frame.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const qreal side = std::min(width(), height());
    const QImage drawn = keptRoundedPicture(PictureDiskCache::forApp(), m_source, int(std::ceil(side * ratio)), m_radius * ratio);
    if (!drawn.isNull())
        painter->drawImage(QRectF(0, 0, side, side), drawn);
    // Painting happens while the scene is synchronised; the property is told afterwards.
    QMetaObject::invokeMethod(this, [this, shown = !drawn.isNull()] { setDrawn(shown); }, Qt::QueuedConnection);
}

} // namespace movara
