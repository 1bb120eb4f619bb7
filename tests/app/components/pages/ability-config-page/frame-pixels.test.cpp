// Pixels written straight into a raster painter's image: the same pixels the painter writes for the same
// fills and unscaled pictures, to the bit, and no straight writing where the painter would not write pixel
// for pixel.
#include "components/pages/ability-config-page/frame-pixels.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTransform>

namespace movara {
namespace {

/// A frame of uneven pixels: each differs from its neighbours in every channel.
QImage unevenFrame(QImage::Format format)
{
    QImage frame(40, 30, format);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x)
            frame.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) % 256));
    }
    return frame;
}

/// A picture with every kind of pixel, of several colours: clear, opaque and part covered, in runs as wide
/// as those blended at once and mixed.
QImage cornerPicture(bool withAlpha)
{
    QImage picture(12, 10, withAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int mixed = (x * 23 + y * 29) % 256;
            const int alpha = !withAlpha ? 255 : y < 3 ? mixed : x < 4 ? 0 : x < 8 ? 255 : mixed;
            picture.setPixel(x, y, qPremultiply(qRgba(200 - x * 9, 40 + y * 17, (x + y) * 11, alpha)));
        }
    }
    return picture;
}

void expectSamePixels(const QImage &written, const QImage &painted, const char *what)
{
    ASSERT_EQ(written.size(), painted.size());
    for (int y = 0; y < written.height(); ++y) {
        for (int x = 0; x < written.width(); ++x)
            ASSERT_EQ(written.pixel(x, y), painted.pixel(x, y)) << what << " at " << x << "," << y;
    }
}

struct Fill {
    const char *tag;
    QRectF rect;
};

class FramePixelsFill : public testing::TestWithParam<std::tuple<Fill, QImage::Format>> {};

TEST_P(FramePixelsFill, FillsThePaintersPixels)
{
    const auto &[fill, format] = GetParam();
    const QRgb color = qRgb(0x2b, 0x2f, 0x36);
    QImage painted = unevenFrame(format);
    QImage written = painted.copy();
    {
        QPainter painter(&painted);
        painter.fillRect(fill.rect, QColor(color));
    }
    {
        QPainter painter(&written);
        const std::optional<FramePixels> pixels = FramePixels::of(painter);
        ASSERT_TRUE(pixels);
        pixels->fill(fill.rect, color);
    }
    expectSamePixels(written, painted, fill.tag);
    EXPECT_NE(written, unevenFrame(format)) << "nothing filled";
}

INSTANTIATE_TEST_SUITE_P(, FramePixelsFill,
                         testing::Combine(testing::Values(Fill{"whole", QRectF(3, 4, 20, 10)},
                                                          Fill{"narrowStrip", QRectF(30, 0, 2, 30)},
                                                          Fill{"fractionalEdges", QRectF(2.3, 5.6, 10.4, 7.5)},
                                                          Fill{"halfPixelEdges", QRectF(4.5, 2.5, 6, 3)},
                                                          Fill{"pastTheFrame", QRectF(-5, 20, 60, 20)}),
                                          testing::Values(QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).tag)
                                    + (std::get<1>(info.param) == QImage::Format_RGB32 ? "OnRgb" : "OnArgb");
                         });

struct Draw {
    const char *tag;
    bool withAlpha;
    QRect source;
    QPoint to;
    QRect within;
};

class FramePixelsDraw : public testing::TestWithParam<Draw> {};

TEST_P(FramePixelsDraw, DrawsThePaintersPixels)
{
    const Draw &draw = GetParam();
    const QImage picture = cornerPicture(draw.withAlpha);
    QImage painted = unevenFrame(QImage::Format_RGB32);
    QImage written = painted.copy();
    {
        QPainter painter(&painted);
        painter.setClipRect(draw.within);
        // As a ground's quarters are drawn: filtered, which pixel for pixel changes nothing.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(draw.to, draw.source.size()), picture, QRectF(draw.source));
    }
    {
        QPainter painter(&written);
        const std::optional<FramePixels> pixels = FramePixels::of(painter);
        ASSERT_TRUE(pixels);
        ASSERT_TRUE(FramePixels::canDraw(picture));
        pixels->draw(picture, draw.source, draw.to, draw.within);
    }
    expectSamePixels(written, painted, draw.tag);
    EXPECT_NE(written, unevenFrame(QImage::Format_RGB32)) << "nothing drawn";
}

INSTANTIATE_TEST_SUITE_P(, FramePixelsDraw,
                         testing::Values(Draw{"blended", true, QRect(0, 0, 12, 10), QPoint(5, 6), QRect(0, 0, 40, 30)},
                                         Draw{"copied", false, QRect(0, 0, 12, 10), QPoint(5, 6), QRect(0, 0, 40, 30)},
                                         Draw{"aQuarter", true, QRect(6, 5, 6, 5), QPoint(20, 3), QRect(0, 0, 40, 30)},
                                         Draw{"cutByAPart", true, QRect(0, 0, 12, 10), QPoint(5, 6), QRect(9, 0, 4, 12)},
                                         Draw{"copiedCutByAPart", false, QRect(2, 1, 8, 8), QPoint(30, 20), QRect(0, 24, 40, 6)},
                                         Draw{"pastTheFrame", true, QRect(0, 0, 12, 10), QPoint(34, 25), QRect(0, 0, 60, 60)}),
                         [](const testing::TestParamInfo<Draw> &info) { return std::string(info.param.tag); });

struct Refusal {
    const char *tag;
    QImage::Format format;
    qreal ratio = 1;
    qreal opacity = 1;
    QTransform transform;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
};

class FramePixelsRefused : public testing::TestWithParam<Refusal> {};

TEST_P(FramePixelsRefused, LeavesThePainterToPaint)
{
    const Refusal &refusal = GetParam();
    QImage frame(40, 30, refusal.format);
    frame.setDevicePixelRatio(refusal.ratio);
    QPainter painter(&frame);
    painter.setOpacity(refusal.opacity);
    painter.setWorldTransform(refusal.transform);
    painter.setCompositionMode(refusal.mode);
    EXPECT_FALSE(FramePixels::of(painter));
}

INSTANTIATE_TEST_SUITE_P(, FramePixelsRefused,
                         testing::Values(Refusal{"otherPixels", QImage::Format_RGB16},
                                         Refusal{"unpremultiplied", QImage::Format_ARGB32},
                                         Refusal{"twoPixelsAUnit", QImage::Format_RGB32, 2},
                                         Refusal{"halfOpacity", QImage::Format_RGB32, 1, 0.5},
                                         Refusal{"moved", QImage::Format_RGB32, 1, 1, QTransform::fromTranslate(3, 0)},
                                         Refusal{"anotherComposition", QImage::Format_RGB32, 1, 1, QTransform(),
                                                 QPainter::CompositionMode_Plus}),
                         [](const testing::TestParamInfo<Refusal> &info) { return std::string(info.param.tag); });

TEST(FramePixels, DrawsOnlyPicturesOfItsOwnPixels)
{
    EXPECT_TRUE(FramePixels::canDraw(cornerPicture(true)));
    EXPECT_TRUE(FramePixels::canDraw(cornerPicture(false)));
    EXPECT_FALSE(FramePixels::canDraw(cornerPicture(true).convertToFormat(QImage::Format_ARGB32)));
    QImage twice = cornerPicture(true);
    twice.setDevicePixelRatio(2);
    EXPECT_FALSE(FramePixels::canDraw(twice));
}

} // namespace
} // namespace movara
