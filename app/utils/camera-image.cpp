#include "utils/camera-image.h"

#include <QBuffer>
#include <QImage>

namespace movara {

QByteArray convertCameraImageToJpeg(const QByteArray &bgra, int width, int height)
{
    if (width <= 0 || height <= 0 || bgra.size() < static_cast<qsizetype>(width) * height * 4)
        return {};
    // BGRA bytes are what a 32-bit ARGB pixel looks like in memory on a little-endian machine.
    const QImage frame(reinterpret_cast<const uchar *>(bgra.constData()), width, height, width * 4,
                       QImage::Format_ARGB32);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    frame.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", 85);
    return jpeg;
}

} // namespace movara
