#pragma once

#include <QQuickImageProvider>

namespace movara {

class PictureDiskCache;

/// The size a view reads a picture of `original` pixels at when it asks for `requested` pixels and shows
/// it stretched: the original's proportions at the smaller of the scales of the sides that shrink (it is
/// never enlarged); an invalid size when it reads the picture as it is.
QSize scaledReadSize(const QSize &original, const QSize &requested);

/// The App's shipped pictures ("image://shipped/<resource path>") as a view reading the resource itself
/// would have them at the size it asks for and shown stretched, the same pixels. The scaled picture is kept
/// in a picture cache, so that later starts read a small copy instead of decoding and scaling a large
/// picture while the first page is made.
class ShippedPictureProvider : public QQuickImageProvider {
public:
    static constexpr const char *kId = "shipped";

    explicit ShippedPictureProvider(PictureDiskCache &cache);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    PictureDiskCache &m_cache;
};

} // namespace movara
