#include "components/shared/lists/list-text-pictures.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <climits>

namespace movara {
namespace {

QList<QGlyphRun> runsOf(const QString &text, int pixelSize)
{
    QFont font;
    font.setPixelSize(pixelSize);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(qreal(INT_MAX) / 256);
    layout.endLayout();
    return line.glyphRuns();
}

struct Case {
    const char *name;
    QImage::Format format;
    /// Where the rows' texts start, to a fraction of a pixel, and the painter's shift.
    QPointF at;
    QPointF shift;
    QRgb color;
    qreal opacity;
    /// A ground of two colours that meet under the texts of every other row.
    bool splitGround;
    /// The part of the device the painter may draw in; empty for all.
    QRect clip;
};

void PrintTo(const Case &c, std::ostream *out) { *out << c.name; }

/// The ground the rows stand on: one colour, or two that meet under every other row's text.
QImage groundFor(const Case &c)
{
    QImage image(420, 260, c.format);
    image.fill(QColor(250, 248, 240));
    if (c.splitGround) {
        QPainter painter(&image);
        for (int row = 1; row < 8; row += 2)
            painter.fillRect(QRect(200, row * 30, 220, 30), QColor(30, 60, 120));
    }
    return image;
}

/// Eight rows of the same text, drawn through the painter's own glyph drawing or through the kept pictures.
QImage rowsDrawn(const Case &c, const QList<QGlyphRun> &runs, bool throughPictures)
{
    QImage image = groundFor(c);
    QPainter painter(&image);
    if (!c.clip.isEmpty())
        painter.setClipRect(c.clip);
    painter.setOpacity(c.opacity);
    painter.setPen(QColor::fromRgba(c.color));
    for (int row = 0; row < 8; ++row) {
        painter.setTransform(QTransform::fromTranslate(c.shift.x(), c.shift.y() + row * 30));
        if (throughPictures) {
            ListTextPictures::draw(painter, c.at, QColor::fromRgba(c.color), runs, c.clip);
        } else {
            for (const QGlyphRun &run : runs)
                painter.drawGlyphRun(c.at, run);
        }
    }
    return image;
}

class TextPictures : public testing::TestWithParam<Case> {};

// A text drawn again and again comes out in the very pixels its glyphs blended onto the ground give, on a
// ground of one colour (where its picture is copied) and of two (where its glyphs are blended), wherever it
// starts within a pixel, translucent or not, and cut by the clip.
TEST_P(TextPictures, DrawsTheSamePixelsAsTheGlyphs)
{
    const Case &c = GetParam();
    const QList<QGlyphRun> runs = runsOf(QStringLiteral("Private (No clients assigned) 14.11.2023"), 14);
    const QImage glyphs = rowsDrawn(c, runs, false);
    const QImage pictures = rowsDrawn(c, runs, true);
    ASSERT_NE(glyphs, groundFor(c)) << "the glyphs drew nothing";
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < glyphs.height(); ++y)
        for (int x = 0; x < glyphs.width(); ++x)
            if (glyphs.pixel(x, y) != pictures.pixel(x, y) && differing++ == 0)
                first = {x, y};
    EXPECT_EQ(differing, 0) << "first at " << first.x() << "," << first.y();
}

INSTANTIATE_TEST_SUITE_P(
    , TextPictures,
    testing::Values(Case{"whole", QImage::Format_ARGB32_Premultiplied, {0, 14}, {113, 0}, 0xff1c1b1f, 1, false, {}},
                    Case{"fractions", QImage::Format_ARGB32_Premultiplied, {0.328125, 17.5078125}, {112.5, 0.25}, 0xff1c1b1f, 1, false, {}},
                    Case{"opaqueDevice", QImage::Format_RGB32, {2, 16.5}, {40, 3}, 0xff202020, 1, false, {}},
                    Case{"translucent", QImage::Format_ARGB32_Premultiplied, {0, 15}, {60, 0}, 0x99303070, 0.7, false, {}},
                    Case{"twoGrounds", QImage::Format_ARGB32_Premultiplied, {0, 14}, {100, 0}, 0xffe0e0e0, 1, true, {}},
                    Case{"clipped", QImage::Format_ARGB32_Premultiplied, {0, 14}, {113, 0}, 0xff1c1b1f, 1, false,
                         {150, 40, 120, 150}}),
    [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace
} // namespace movara
