#pragma once

#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QMutex>
#include <QString>

#include <vector>

namespace movara {

/// Decoded pictures kept as their raw pixels in a folder, so that a picture made the same way on every
/// start (a shipped picture scaled to the size a view shows it at) is read back instead of being decoded
/// and scaled again. What is read back is the very image that was kept, pixel for pixel.
class PictureDiskCache {
public:
    explicit PictureDiskCache(QString directory);
    ~PictureDiskCache();
    PictureDiskCache(const PictureDiskCache &) = delete;
    PictureDiskCache &operator=(const PictureDiskCache &) = delete;

    /// The App's own: "pictures" under the application's cache location.
    static PictureDiskCache &forApp();

    /// The name of a picture made from a file of `content` as `how` says (a size, a corner radius): a
    /// changed file or another way of making it gets another entry.
    static QString key(const QByteArray &content, const QString &how);

    /// The picture kept under `key`; a null image when there is none or it cannot be read whole.
    QImage find(const QString &key) const;
    /// Keeps `image` under `key`. It is written on a worker thread, so that the caller's frame does not
    /// wait for the disk, and replaces an entry only once written whole.
    void keep(const QString &key, const QImage &image);
    /// Returns once every picture given to keep() so far is written.
    void waitForWrites();

    QString directory() const { return m_directory; }
    QString pathOf(const QString &key) const;

private:
    QString m_directory;
    QMutex m_mutex;
    std::vector<QFuture<void>> m_writes;
};

} // namespace movara
