#include "components/shared/media/shipped-picture.image-provider.h"

#include "components/shared/media/named-picture-format.h"
#include "components/shared/media/picture-disk-cache.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <cmath>

namespace movara {

namespace {

/// A picture with an alpha channel that is opaque everywhere is shown as an opaque one, as the views
/// do with the files they read: it is then drawn without blending.
void dropOpaqueAlpha(QImage &image)
{
    if (!image.hasAlphaChannel())
        return;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return;
        }
    }
    switch (image.format()) {
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
        image.convertTo(QImage::Format_RGBX8888);
        break;
    default:
        image.convertTo(QImage::Format_RGB32);
        break;
    }
}

} // namespace

QSize scaledReadSize(const QSize &original, const QSize &requested)
{
    if ((requested.width() <= 0 && requested.height() <= 0) || original.isEmpty())
        return {};
    // One ratio for both sides, the smaller of the two that shrink; a side asked larger than the
    // original's does not count.
    qreal ratio = 0;
    if (requested.width() > 0 && requested.width() < original.width())
        ratio = qreal(requested.width()) / original.width();
    if (requested.height() > 0 && requested.height() < original.height()) {
        const qreal byHeight = qreal(requested.height()) / original.height();
        if (ratio == 0 || byHeight < ratio)
            ratio = byHeight;
    }
    if (ratio <= 0)
        return {};
    return QSize(qRound(original.width() * ratio), qRound(original.height() * ratio));
}

ShippedPictureProvider::ShippedPictureProvider(PictureDiskCache &cache)
    : QQuickImageProvider(QQuickImageProvider::Image), m_cache(cache)
{
}

QImage ShippedPictureProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QFile file(QStringLiteral(":/") + id);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray content = file.readAll();
    QBuffer buffer;
    buffer.setData(content);
    QImageReader reader(&buffer);
    readPictureAs(reader, namedPictureFormat(buffer, id));
    const QSize original = reader.size();
    if (size)
        *size = original;
    const QSize scaled = scaledReadSize(original, requestedSize);
    const QString key = scaled.isValid()
                            ? PictureDiskCache::key(content, QStringLiteral("read at %1x%2").arg(scaled.width()).arg(scaled.height()))
                            : QString();
    if (!key.isEmpty()) {
        if (QImage kept = m_cache.find(key); kept.size() == scaled)
            return kept;
        reader.setScaledSize(scaled);
    }
    QImage image = reader.read();
    dropOpaqueAlpha(image);
    if (!key.isEmpty() && !image.isNull())
        m_cache.keep(key, image);
    return image;
}

} // namespace movara
