#include "components/shared/media/picture-disk-cache.h"

#include <QColorSpace>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QPromise>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>

#include <cstring>
#include <memory>

namespace movara {

namespace {

constexpr quint32 kMagic = 0x4d565043; // "MVPC"
constexpr quint32 kVersion = 1;
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

/// Whether the format's pixels alone say everything: images with a colour table are not kept.
bool keepable(const QImage &image)
{
    return !image.isNull() && image.colorCount() == 0 && image.depth() >= 8;
}

qsizetype lineBytes(const QImage &image)
{
    return (qsizetype(image.width()) * image.depth() + 7) / 8;
}

QByteArray encoded(const QImage &image)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kMagic << kVersion << qint32(image.width()) << qint32(image.height()) << qint32(image.format())
        << image.devicePixelRatio() << image.colorSpace().iccProfile();
    const qsizetype line = lineBytes(image);
    for (int y = 0; y < image.height(); ++y)
        out.writeRawData(reinterpret_cast<const char *>(image.constScanLine(y)), int(line));
    return bytes;
}

QImage decoded(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    quint32 magic = 0;
    quint32 version = 0;
    qint32 width = 0;
    qint32 height = 0;
    qint32 format = 0;
    qreal ratio = 1;
    QByteArray profile;
    in >> magic >> version >> width >> height >> format >> ratio >> profile;
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion || width <= 0 || height <= 0
        || format <= QImage::Format_Invalid || format >= QImage::NImageFormats || ratio <= 0)
        return {};
    // The pixels' length is checked before any is made, so that a damaged entry cannot ask for a huge image.
    const QImage sample(1, 1, QImage::Format(format));
    if (!keepable(sample))
        return {};
    const qint64 line = (qint64(width) * sample.depth() + 7) / 8;
    if (qint64(bytes.size()) - in.device()->pos() != line * height)
        return {};
    QImage image(width, height, QImage::Format(format));
    if (image.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        if (in.readRawData(reinterpret_cast<char *>(image.scanLine(y)), int(line)) != line)
            return {};
    }
    image.setDevicePixelRatio(ratio);
    if (!profile.isEmpty())
        image.setColorSpace(QColorSpace::fromIccProfile(profile));
    return image;
}

} // namespace

PictureDiskCache::PictureDiskCache(QString directory) : m_directory(std::move(directory)) {}

PictureDiskCache::~PictureDiskCache()
{
    waitForWrites();
}

PictureDiskCache &PictureDiskCache::forApp()
{
    static PictureDiskCache cache(
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath(QStringLiteral("pictures")));
    return cache;
}

QString PictureDiskCache::key(const QByteArray &content, const QString &how)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(content);
    hash.addData(QByteArrayView("\n"));
    hash.addData(how.toUtf8());
    return QString::fromLatin1(hash.result().toHex());
}

QString PictureDiskCache::pathOf(const QString &key) const
{
    return QDir(m_directory).filePath(key + QStringLiteral(".picture"));
}

QImage PictureDiskCache::find(const QString &key) const
{
    QFile file(pathOf(key));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decoded(file.readAll());
}

void PictureDiskCache::keep(const QString &key, const QImage &image)
{
    if (!keepable(image))
        return;
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    {
        const QMutexLocker lock(&m_mutex);
        std::erase_if(m_writes, [](const QFuture<void> &write) { return write.isFinished(); });
        m_writes.push_back(promise->future());
    }
    QThreadPool::globalInstance()->start([promise, image, path = pathOf(key), directory = m_directory] {
        // A failed write leaves no entry: the picture is made again next time.
        if (QDir().mkpath(directory)) {
            QSaveFile file(path);
            if (file.open(QIODevice::WriteOnly)) {
                file.write(encoded(image));
                file.commit();
            }
        }
        promise->finish();
    });
}

void PictureDiskCache::waitForWrites()
{
    std::vector<QFuture<void>> writes;
    {
        const QMutexLocker lock(&m_mutex);
        writes.swap(m_writes);
    }
    for (QFuture<void> &write : writes)
        write.waitForFinished();
}

} // namespace movara
