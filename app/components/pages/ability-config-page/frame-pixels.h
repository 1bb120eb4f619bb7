#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QRgb>

#include <optional>

class QPainter;

namespace movara {

/// The pixels a raster painter paints, written straight into: the painter's cost for each call (its state,
/// clip and spans) is many times the pixels of a narrow strip or a corner. Writes the pixels the painter
/// writes for the same fills and unscaled pictures.
class FramePixels {
public:
    /// Where `painter` paints pixels of 32 bits one to a unit of its window, with no transform, opacity or
    /// composition of its own; none elsewhere.
    static std::optional<FramePixels> of(const QPainter &painter);

    /// An opaque colour over the pixels that the painter's aliased fill of `rect` covers.
    void fill(const QRectF &rect, QRgb color) const;
    /// The pixels of `source` in `picture` at `to`, cut to `within`: blended over those there, or copied
    /// where the picture has no alpha. Only pictures of 32-bit pixels shown pixel for pixel.
    void draw(const QImage &picture, const QRect &source, const QPoint &to, const QRect &within) const;
    static bool canDraw(const QImage &picture);

private:
    FramePixels(uchar *bits, qsizetype stride, const QRect &bounds) : m_bits(bits), m_stride(stride), m_bounds(bounds) {}
    quint32 *line(int y) const { return reinterpret_cast<quint32 *>(m_bits + y * m_stride); }

    uchar *m_bits;
    qsizetype m_stride;
    QRect m_bounds;
};

} // namespace movara
