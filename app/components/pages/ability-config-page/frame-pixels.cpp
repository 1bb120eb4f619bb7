#include "components/pages/ability-config-page/frame-pixels.h"

#include <QPaintEngine>
#include <QPainter>

#include <cstring>
#include <cwchar>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace movara {

namespace {

static_assert(sizeof(wchar_t) == sizeof(quint32), "a row is filled as wide characters");

/// What the painter's source-over blend gives, to the bit: each channel of `under` scaled by what `over`
/// leaves of it, divided by 255 as the painter rounds it.
quint32 blendedOver(quint32 over, quint32 under)
{
    const quint32 left = 255 - qAlpha(over);
    quint32 redBlue = (under & 0xff00ff) * left;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    quint32 alphaGreen = ((under >> 8) & 0xff00ff) * left;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return over + (alphaGreen | redBlue);
}

/// `over` blended over `under`, four pixels at a time where it can, as the painter's own blend goes: a
/// corner's picture is mostly clear or opaque, and each pixel alone costs more than its blend.
void blendRow(const quint32 *over, quint32 *under, int count)
{
    int x = 0;
#if defined(__SSE2__)
    const __m128i clear = _mm_setzero_si128();
    const __m128i alphas = _mm_set1_epi32(int(0xff000000));
    const __m128i redBlue = _mm_set1_epi32(0x00ff00ff);
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i full = _mm_set1_epi16(0xff);
    for (; x + 4 <= count; x += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i *>(over + x));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(four, clear)) == 0xffff)
            continue;
        auto *into = reinterpret_cast<__m128i *>(under + x);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(four, alphas), alphas)) == 0xffff) {
            _mm_storeu_si128(into, four);
            continue;
        }
        __m128i alpha = _mm_srli_epi32(four, 24);
        alpha = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
        const __m128i left = _mm_sub_epi16(full, alpha);
        const __m128i below = _mm_loadu_si128(into);
        __m128i lowBytes = _mm_mullo_epi16(_mm_and_si128(below, redBlue), left);
        __m128i highBytes = _mm_mullo_epi16(_mm_srli_epi16(below, 8), left);
        lowBytes = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lowBytes, _mm_srli_epi16(lowBytes, 8)), half), 8);
        highBytes = _mm_andnot_si128(redBlue, _mm_add_epi16(_mm_add_epi16(highBytes, _mm_srli_epi16(highBytes, 8)), half));
        _mm_storeu_si128(into, _mm_add_epi8(four, _mm_or_si128(lowBytes, highBytes)));
    }
#endif
    // The rest of the row, or all of it where the processor has no four-pixel blend.
    for (; x < count; ++x) {
        if (over[x] >= 0xff000000)
            under[x] = over[x];
        else if (over[x] != 0)
            under[x] = blendedOver(over[x], under[x]);
    }
}

bool ofThirtyTwoBits(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

std::optional<FramePixels> FramePixels::of(const QPainter &painter)
{
    QPaintDevice *device = painter.device();
    const QPaintEngine *engine = painter.paintEngine();
    if (!device || !engine || device->devType() != QInternal::Image || engine->type() != QPaintEngine::Raster)
        return std::nullopt;
    auto *image = static_cast<QImage *>(device);
    if (!ofThirtyTwoBits(image->format()) || image->devicePixelRatio() != 1 || !painter.deviceTransform().isIdentity()
        || painter.opacity() != 1 || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    // The painter took the image's pixels, detached, as it began: these are the ones it writes.
    return FramePixels(const_cast<uchar *>(image->constBits()), image->bytesPerLine(), image->rect());
}

bool FramePixels::canDraw(const QImage &picture)
{
    return ofThirtyTwoBits(picture.format()) && picture.devicePixelRatio() == 1;
}

void FramePixels::fill(const QRectF &rect, QRgb color) const
{
    // The painter rounds each edge to the nearest pixel's.
    const QRect cut = QRect(QPoint(qRound(rect.left()), qRound(rect.top())), QPoint(qRound(rect.right()) - 1, qRound(rect.bottom()) - 1))
        & m_bounds;
    for (int y = cut.top(); y <= cut.bottom(); ++y)
        std::wmemset(reinterpret_cast<wchar_t *>(line(y) + cut.left()), wchar_t(color), size_t(cut.width()));
}

void FramePixels::draw(const QImage &picture, const QRect &source, const QPoint &to, const QRect &within) const
{
    const QPoint shift = to - source.topLeft();
    const QRect cut = source.translated(shift) & within & m_bounds & picture.rect().translated(shift);
    const bool blended = picture.hasAlphaChannel();
    for (int y = cut.top(); y <= cut.bottom(); ++y) {
        const auto *from = reinterpret_cast<const quint32 *>(picture.constScanLine(y - shift.y())) + (cut.left() - shift.x());
        quint32 *into = line(y) + cut.left();
        if (blended)
            blendRow(from, into, cut.width());
        else
            std::memcpy(into, from, size_t(cut.width()) * sizeof(quint32));
    }
}

} // namespace movara
