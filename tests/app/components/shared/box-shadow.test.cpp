#include "components/shared/cards/box-shadow.item.h"

#include <gtest/gtest.h>

namespace movara {
namespace {

const QColor kShadowColour = QColor::fromRgbF(1.0f, 0.5f, 0.0f, 0.4f);

int alphaAt(const QImage &picture, int x, int y)
{
    return qAlpha(picture.pixel(x, y));
}

TEST(BoxShadowPicture, CoversTheBoxAndItsBlurredEdgeAtThePixelRatio)
{
    struct Case { qreal ratio; QSize pixels; };
    for (const Case row : {Case{1, QSize(54, 44)}, Case{2, QSize(108, 88)}, Case{1.5, QSize(81, 66)}}) {
        const QImage shadow = boxShadowPicture(QSizeF(40, 30), 10, 7, 9, kShadowColour, row.ratio);
        EXPECT_EQ(shadow.size(), row.pixels) << row.ratio;
        EXPECT_EQ(shadow.devicePixelRatio(), row.ratio);
    }
    EXPECT_TRUE(boxShadowPicture(QSizeF(0, 30), 10, 7, 9, kShadowColour, 1).isNull());
}

TEST(BoxShadowPicture, FullUnderTheBoxHalfAtItsEdgeAndFadingToNothingOutside)
{
    const QImage shadow = boxShadowPicture(QSizeF(40, 40), 10, 7, 9, kShadowColour, 1);
    ASSERT_EQ(shadow.size(), QSize(54, 54));
    // Under the middle the colour itself, premultiplied: 40% of orange.
    EXPECT_EQ(shadow.pixel(27, 27), qRgba(102, 51, 0, 102));
    // Along the middle of the top edge: the box's edge lies between rows 6 and 7, where a step blurred by a
    // symmetric kernel is half; outward it falls off to under a tenth at the picture's border, which the
    // farthest tap reaches from the box's first row.
    EXPECT_NEAR(alphaAt(shadow, 27, 6) + alphaAt(shadow, 27, 7), 102, 3);
    for (int y = 1; y < 27; ++y)
        EXPECT_LE(alphaAt(shadow, 27, y - 1), alphaAt(shadow, 27, y)) << "row " << y;
    EXPECT_GT(alphaAt(shadow, 27, 0), 0);
    EXPECT_LT(alphaAt(shadow, 27, 0), 10);
    // The same on every side, within the level that the rows' pass rounds away before the columns'.
    for (int i = 0; i < 54; ++i) {
        EXPECT_NEAR(alphaAt(shadow, i, 3), alphaAt(shadow, 3, i), 1) << i;
        EXPECT_NEAR(alphaAt(shadow, i, 3), alphaAt(shadow, 53 - i, 50), 1) << i;
    }
}

TEST(BoxShadowPicture, RounderCornersCastALighterCorner)
{
    const QImage square = boxShadowPicture(QSizeF(40, 40), 0, 7, 9, kShadowColour, 1);
    const QImage rounded = boxShadowPicture(QSizeF(40, 40), 10, 7, 9, kShadowColour, 1);
    const QImage round = boxShadowPicture(QSizeF(40, 40), 40, 7, 9, kShadowColour, 1);
    // At the box's corner point, and the middle of an edge that the corners do not reach.
    EXPECT_GT(alphaAt(square, 7, 7), alphaAt(rounded, 7, 7));
    EXPECT_GT(alphaAt(rounded, 7, 7), alphaAt(round, 7, 7));
    EXPECT_EQ(alphaAt(square, 27, 4), alphaAt(rounded, 27, 4));
}

TEST(BoxShadowPicture, WithoutBlurIsTheBoxItself)
{
    const QImage shadow = boxShadowPicture(QSizeF(20, 10), 0, 0, 9, kShadowColour, 1);
    ASSERT_EQ(shadow.size(), QSize(20, 10));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(shadow.pixel(x, y), qRgba(102, 51, 0, 102)) << x << "," << y;
}

} // namespace
} // namespace movara
