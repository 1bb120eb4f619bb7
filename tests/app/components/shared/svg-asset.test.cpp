#include "components/shared/app-bar/svg-asset.item.h"

#include <gtest/gtest.h>

namespace movara {
namespace {

/// The drawn (not fully transparent) pixels of an image, and how many of them have exactly `color`.
struct Coverage {
    int drawn = 0;
    int ofColor = 0;
};

Coverage coverage(const QImage &image, const QColor &color)
{
    Coverage counted;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 0)
                continue;
            ++counted.drawn;
            // Coverage at the strokes' edges leaves them partly transparent; the colour itself is what counts.
            counted.ofColor += pixel.red() == color.red() && pixel.green() == color.green() && pixel.blue() == color.blue();
        }
    return counted;
}

TEST(SvgAsset, TintsEveryDrawnPixelAndLeavesTheRestTransparent)
{
    const QColor ink(220, 40, 90);
    const QImage tinted = tintedAssetImage(QStringLiteral("assets/icons/scale.svg"), 48, ink);
    ASSERT_EQ(tinted.size(), QSize(48, 48));
    const Coverage counted = coverage(tinted, ink);
    EXPECT_GT(counted.drawn, 48) << "the icon's strokes are drawn";
    EXPECT_LT(counted.drawn, 48 * 48) << "and only they";
    EXPECT_GE(counted.ofColor * 10, counted.drawn * 9) << "in the colour given, up to rounding at the edges";

    const QImage plain = tintedAssetImage(QStringLiteral("assets/icons/scale.svg"), 48, Qt::transparent);
    EXPECT_EQ(coverage(plain, Qt::black).drawn, counted.drawn) << "the same strokes";
    EXPECT_EQ(coverage(plain, ink).ofColor, 0) << "untinted, in the drawing's own colour";
}

TEST(SvgAsset, DrawsNothingForAPathTheAssetsLackOrNoPixels)
{
    EXPECT_TRUE(tintedAssetImage(QStringLiteral("assets/icons/none-such.svg"), 48, Qt::red).isNull());
    EXPECT_TRUE(tintedAssetImage(QString(), 48, Qt::red).isNull());
    EXPECT_TRUE(tintedAssetImage(QStringLiteral("assets/icons/scale.svg"), 0, Qt::red).isNull());
}

} // namespace
} // namespace movara
