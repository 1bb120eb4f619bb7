#include "utils/camera-image-utils.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>

#include <gtest/gtest.h>

namespace movara {
namespace {

TEST(DecodeBGRA, SwapsToRgbAndDropsAlpha)
{
    const RgbImage image = decodeBGRA({10, 20, 30, 255, 40, 50, 60, 255}, 2, 1);
    EXPECT_EQ(image.rgb, (std::vector<uint8_t>{30, 20, 10, 60, 50, 40}));
}

TEST(DecodeBGRA, LeavesPixelsOfAShortArrayBlack)
{
    // Four bytes short: the last pixel stays black, the rows keep their width × 4 stride.
    const RgbImage image = decodeBGRA({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 2, 2);
    EXPECT_EQ(image.rgb, (std::vector<uint8_t>{3, 2, 1, 7, 6, 5, 11, 10, 9, 0, 0, 0}));
    EXPECT_EQ(decodeBGRA({}, 3, 2).rgb, std::vector<uint8_t>(18, 0));
}

QImage cameraDecodedJpeg(const std::vector<uint8_t> &jpeg)
{
    QImage image;
    image.loadFromData(jpeg.data(), int(jpeg.size()), "JPEG");
    return image;
}

TEST(ConvertCameraImageToJpeg, WritesAJfifJpegWithoutChromaSubsampling)
{
    // Alternating red and blue columns: subsampled chroma would smear them into purple.
    CameraImageData frame{{}, 16, 16};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool red = x % 2 == 0;
            frame.bytes.insert(frame.bytes.end(), {uint8_t(red ? 0 : 255), 0, uint8_t(red ? 255 : 0), 255});
        }
    const std::vector<uint8_t> jpeg = convertCameraImageToJpeg(frame);
    ASSERT_GT(jpeg.size(), 20U);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    EXPECT_EQ(std::string(jpeg.begin() + 6, jpeg.begin() + 10), "JFIF");
    // The start-of-frame segment: three components, each sampled 1×1.
    const std::vector<uint8_t> startOfFrame{0xFF, 0xC0};
    const auto sof = std::search(jpeg.begin(), jpeg.end(), startOfFrame.begin(), startOfFrame.end());
    ASSERT_NE(sof, jpeg.end());
    EXPECT_EQ(*(sof + 9), 3);
    for (int component = 0; component < 3; ++component)
        EXPECT_EQ(*(sof + 11 + 3 * component), 0x11);
    const QImage decoded = cameraDecodedJpeg(jpeg);
    ASSERT_EQ(decoded.size(), QSize(16, 16));
    EXPECT_GT(qRed(decoded.pixel(4, 4)), 180);
    EXPECT_LT(qBlue(decoded.pixel(4, 4)), 80);
    EXPECT_GT(qBlue(decoded.pixel(5, 4)), 180);
    EXPECT_LT(qRed(decoded.pixel(5, 4)), 80);
}

TEST(ConvertCameraImageToJpeg, EncodesAShortFrameWithItsMissingPixelBlack)
{
    CameraImageData frame{std::vector<uint8_t>(8 * 8 * 4 - 4, 255), 8, 8};
    const QImage decoded = cameraDecodedJpeg(convertCameraImageToJpeg(frame));
    ASSERT_EQ(decoded.size(), QSize(8, 8));
    EXPECT_GT(qGray(decoded.pixel(0, 0)), 230);
    EXPECT_LT(qGray(decoded.pixel(7, 7)), qGray(decoded.pixel(0, 0)) - 60);
}

} // namespace
} // namespace movara
