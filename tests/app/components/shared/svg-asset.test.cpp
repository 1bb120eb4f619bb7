#include "components/shared/app-bar/svg-asset.item.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace movara {
namespace {

/// The drawn (not fully transparent) pixels of an image; of those the solid ones (at least half covered), and how
/// many of these have `color`. The strokes' soft edges are left out of the colour count: their colour is only
/// as exact as their coverage.
struct Coverage {
    int drawn = 0;
    int solid = 0;
    int solidOfColor = 0;
};

Coverage coverage(const QImage &image, const QColor &color)
{
    Coverage counted;
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 0)
                continue;
            ++counted.drawn;
            if (pixel.alpha() < 128)
                continue;
            ++counted.solid;
            counted.solidOfColor += near(pixel.red(), color.red()) && near(pixel.green(), color.green())
                                    && near(pixel.blue(), color.blue());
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
    EXPECT_GT(counted.solid, 0);
    EXPECT_EQ(counted.solidOfColor, counted.solid) << "in the colour given";

    const QImage plain = tintedAssetImage(QStringLiteral("assets/icons/scale.svg"), 48, Qt::transparent);
    const Coverage untinted = coverage(plain, Qt::black);
    EXPECT_EQ(untinted.drawn, counted.drawn) << "the same strokes";
    EXPECT_EQ(untinted.solidOfColor, untinted.solid) << "untinted, in the drawing's own black";
}

TEST(SvgAsset, DrawsNothingForAPathTheAssetsLackOrNoPixels)
{
    EXPECT_TRUE(tintedAssetImage(QStringLiteral("assets/icons/none-such.svg"), 48, Qt::red).isNull());
    EXPECT_TRUE(tintedAssetImage(QString(), 48, Qt::red).isNull());
    EXPECT_TRUE(tintedAssetImage(QStringLiteral("assets/icons/scale.svg"), 0, Qt::red).isNull());
}

} // namespace
} // namespace movara
