// A mostly clear picture cut into the parts that hold its ink: drawn where they stand, the parts give the
// pixels the whole picture gives, and they leave out the clear room wherever that saves more than a picture.
#include "components/shared/lists/inked-parts.h"
#include "components/shared/lists/shared-picture.item.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QQuickWindow>

#include <algorithm>
#include <functional>
#include <vector>

namespace movara {
namespace {

QImage clearPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

/// The picture drawn over a ground, whole or by its parts, an opaque part without its alpha channel.
QImage drawnOver(const QImage &picture, const std::vector<InkedPart> *parts)
{
    QImage ground(picture.size(), QImage::Format_RGB32);
    ground.fill(QColor(240, 236, 230));
    QPainter painter(&ground);
    if (!parts) {
        painter.drawImage(0, 0, picture);
        return ground;
    }
    for (const InkedPart &part : *parts)
        painter.drawImage(part.rect.topLeft(), picture.copy(part.rect).convertToFormat(part.opaque ? QImage::Format_RGB32 : picture.format()));
    return ground;
}

struct PartsCase {
    const char *what;
    QSize size;
    std::function<void(QPainter &)> paint;
    std::vector<InkedPart> parts;
};

// A cost of 100 pixels a picture: a clear run is left out where it is longer than 100 pixels in all, and an
// opaque band is a part of its own where it is longer than 200.
TEST(InkedParts, LeavesOutTheClearRoomWhereThatSavesMoreThanAPicture)
{
    const QColor ink(20, 90, 200, 160);
    const std::vector<PartsCase> cases = {
        {"a clear picture", {40, 20}, [](QPainter &) {}, {}},
        {"a small picture, kept whole", {14, 14}, [ink](QPainter &p) { p.fillRect(3, 4, 2, 2, ink); }, {{{0, 0, 14, 14}}}},
        {"ink all over", {40, 20}, [ink](QPainter &p) { p.fillRect(0, 0, 40, 20, ink); }, {{{0, 0, 40, 20}}}},
        {"a dot, shrunk to", {40, 20}, [ink](QPainter &p) { p.fillRect(30, 4, 3, 2, ink); }, {{{30, 4, 3, 2}}}},
        {"two dots far apart on a line", {400, 20},
         [ink](QPainter &p) {
             p.fillRect(2, 5, 10, 10, ink);
             p.fillRect(380, 6, 12, 8, ink);
         },
         {{{2, 5, 10, 10}}, {{380, 6, 12, 8}}}},
        {"two dots close together", {400, 20},
         [ink](QPainter &p) {
             p.fillRect(2, 5, 10, 10, ink);
             p.fillRect(20, 6, 12, 8, ink);
         },
         {{{2, 5, 30, 10}}}},
        {"texts over a divider far under them", {300, 60},
         [ink](QPainter &p) {
             p.fillRect(100, 8, 60, 12, ink);
             p.fillRect(100, 21, 30, 10, ink);
             p.fillRect(0, 59, 300, 1, ink);
         },
         {{{100, 8, 60, 23}}, {{0, 59, 300, 1}}}},
        {"a track with its handle on it", {400, 40},
         [ink](QPainter &p) {
             p.fillRect(6, 18, 388, 4, ink);
             p.fillRect(200, 13, 13, 13, ink);
         },
         {{{6, 13, 388, 13}}}},
        {"pills apart in a row, each cut to itself", {400, 30},
         [ink](QPainter &p) {
             for (const int x : {0, 120, 240})
                 p.fillRect(x, 3, 80, 24, ink);
         },
         {{{0, 3, 80, 24}}, {{120, 3, 80, 24}}, {{240, 3, 80, 24}}}},
        {"an opaque ground with round corners, its rows between the corners apart", {300, 60},
         [](QPainter &p) {
             p.setRenderHint(QPainter::Antialiasing);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(80, 90, 120));
             p.drawRoundedRect(QRectF(0, 0, 300, 50), 8, 8);
             p.setPen(Qt::white);
             p.drawText(QPointF(100, 30), QStringLiteral("Option A"));
             p.fillRect(0, 59, 300, 1, QColor(0, 0, 0, 90));
         },
         {{{0, 0, 300, 8}}, {{0, 8, 300, 34}, true}, {{0, 42, 300, 8}}, {{0, 59, 300, 1}}}},
        {"a tall opaque ground, its rows between the corners apart", {60, 300},
         [](QPainter &p) {
             p.setRenderHint(QPainter::Antialiasing);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(80, 90, 120));
             p.drawRoundedRect(QRectF(0, 0, 60, 300), 8, 8);
         },
         {{{0, 0, 60, 8}}, {{0, 8, 60, 284}, true}, {{0, 292, 60, 8}}}},
        {"a round pill, its straight middle apart", {100, 24},
         [](QPainter &p) {
             p.setRenderHint(QPainter::Antialiasing);
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::black);
             p.drawRoundedRect(QRectF(0, 0, 100, 24), 12, 12);
         },
         {{{0, 0, 12, 24}}, {{12, 0, 76, 24}, true}, {{88, 0, 12, 24}}}},
        {"an opaque band too small to stand apart", {40, 20},
         [ink](QPainter &p) {
             p.fillRect(0, 0, 40, 20, ink);
             p.fillRect(0, 5, 40, 4, Qt::black);
         },
         {{{0, 0, 40, 20}}}},
    };
    for (const PartsCase &test : cases) {
        QImage picture = clearPicture(test.size.width(), test.size.height());
        {
            QPainter painter(&picture);
            test.paint(painter);
        }
        const std::vector<InkedPart> parts = inkedParts(picture, 100);
        EXPECT_EQ(parts.size(), test.parts.size()) << test.what;
        if (parts.size() != test.parts.size())
            continue;
        for (size_t at = 0; at < parts.size(); ++at) {
            EXPECT_EQ(parts[at].rect, test.parts[at].rect) << test.what << ", part " << at;
            EXPECT_EQ(parts[at].opaque, test.parts[at].opaque) << test.what << ", part " << at;
            EXPECT_TRUE(picture.rect().contains(parts[at].rect)) << test.what;
            for (size_t other = at + 1; other < parts.size(); ++other)
                EXPECT_FALSE(parts[at].rect.intersects(parts[other].rect)) << test.what << ": the parts overlap";
        }
        EXPECT_EQ(drawnOver(picture, &parts), drawnOver(picture, nullptr)) << test.what << ": the parts draw what the whole does";
    }
}

// Any ink, however spread, is in the parts: scattered faint dots and glyph-like strokes over a wide picture.
TEST(InkedParts, HoldEveryPixelThatIsNotClear)
{
    QImage picture = clearPicture(600, 90);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0, 0, 0, 200), 1.5));
        painter.drawLine(QPointF(20.3, 10.7), QPointF(140.2, 30.1));
        painter.drawEllipse(QRectF(300.4, 40.2, 30.5, 30.5));
        for (int at = 0; at < 12; ++at)
            picture.setPixel((at * 97) % 600, (at * 31) % 90, qPremultiply(qRgba(200, 0, 0, 1 + at * 20)));
    }
    for (const int cost : {1, 100, kPixelsPerPicture}) {
        const std::vector<InkedPart> parts = inkedParts(picture, cost);
        QImage left = picture;
        for (const InkedPart &part : parts)
            for (int y = part.rect.top(); y <= part.rect.bottom(); ++y)
                for (int x = part.rect.left(); x <= part.rect.right(); ++x)
                    left.setPixel(x, y, 0);
        EXPECT_EQ(left, clearPicture(600, 90)) << "a pixel with ink is outside the parts at a cost of " << cost;
        EXPECT_EQ(drawnOver(picture, &parts), drawnOver(picture, nullptr)) << "at a cost of " << cost;
    }
}

/// A wide look, mostly clear as a slider's row is: a faint band at its left end, an opaque ground, and a disc
/// at its right end.
class RowPicture : public SharedPictureItem {
public:
    using SharedPictureItem::SharedPictureItem;

    /// Without its ends, the row is its ground alone.
    void setEnds(bool ends) { setLookValue(m_ends, ends); }

protected:
    QString lookKey() const override { return m_ends ? QStringLiteral("row") : QStringLiteral("ground"); }
    void paintLook(QPainter &painter, const QSizeF &size) const override
    {
        painter.fillRect(QRectF(180, 0, 240, size.height()), QColor(60, 70, 90));
        if (!m_ends)
            return;
        painter.fillRect(QRectF(0, 0, 30, size.height()), QColor(200, 40, 40, 180));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 40, 200));
        painter.drawEllipse(QRectF(size.width() - 24, 4, 20, 20));
    }

private:
    bool m_ends = true;
};

/// The window's pixels where the item shows its whole picture at its place, as the renderer draws it.
QImage shownWhole(const QQuickWindow &window, const SharedPictureItem &item)
{
    QImage expected(window.size(), QImage::Format_RGB32);
    expected.fill(window.color());
    QPainter painter(&expected);
    painter.drawImage(item.position(), item.shownPicture(1).picture);
    return expected;
}

// A picture shown again with more parts or fewer, in the same node, draws them all and only them.
TEST(InkedParts, AShownPictureTakesMorePartsOrFewer)
{
    QQuickWindow window;
    window.resize(500, 60);
    window.setColor(QColor(250, 248, 245));
    window.show();
    RowPicture picture(window.contentItem());
    picture.setPosition({10, 12});
    picture.setSize({460, 40});
    for (const bool ends : {false, true, false}) {
        picture.setEnds(ends);
        EXPECT_EQ(window.grabWindow().convertToFormat(QImage::Format_RGB32), shownWhole(window, picture))
            << (ends ? "with its ends" : "its ground alone");
    }
}

struct InkedShownCase {
    const char *what;
    QRectF place;
    qreal opacity;
    /// Whether the picture is drawn pixel for pixel, by its inked parts.
    bool pixelForPixel;
};

// Drawn by the software renderer, a shared picture shows its inked parts alone, pixel for pixel, and a host
// that draws it is handed those parts: the window's pixels stay those of the whole picture, drawn filtered
// where the item's size is not whole pixels. An opaque part is drawn without an alpha channel only at full
// opacity. Only an item on a fraction of a pixel is drawn filtered as before.
TEST(InkedParts, AreWhatASharedPictureShowsPixelForPixel)
{
    const std::vector<InkedShownCase> cases = {
        {"whole pixels", {10, 12, 460, 40}, 1, true},
        {"whole pixels at half opacity", {10, 12, 460, 40}, 0.5, true},
        {"a width of fractions of pixels", {10, 12, 460.4, 40}, 1, true},
        {"a place on a fraction of a pixel", {10.5, 12, 460.4, 39.7}, 1, false},
    };
    for (const InkedShownCase &test : cases) {
        QQuickWindow window;
        window.resize(500, 60);
        window.setColor(QColor(250, 248, 245));
        window.show();
        RowPicture picture(window.contentItem());
        picture.setPosition(test.place.topLeft());
        picture.setSize(test.place.size());
        picture.setOpacity(test.opacity);
        const QImage shown = window.grabWindow();

        const QImage whole = picture.shownPicture(1).picture;
        ASSERT_FALSE(whole.isNull()) << test.what;
        const std::vector<ListTextsNode::Picture> handed = SharedPictureItem::picturesIn(window.contentItem(), {&picture});
        if (!test.pixelForPixel) {
            ASSERT_EQ(handed.size(), 1u) << test.what;
            EXPECT_FALSE(handed[0].unfiltered) << test.what;
            continue;
        }
        QImage expected(window.size(), QImage::Format_RGB32);
        expected.fill(window.color());
        {
            // As the renderer's image node draws the whole picture: filtered onto the item's size.
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setOpacity(test.opacity);
            painter.translate(test.place.topLeft());
            painter.drawImage(QRectF(QPointF(0, 0), test.place.size()), whole, QRectF(whole.rect()));
        }
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), expected) << test.what;
        // The band, the ground and the disc (a filtered edge of the ground may stand apart), without the
        // clear room between them; only at full opacity is the ground copied.
        const std::vector<QRectF> inked = {{10, 12, 31, 41}, {189, 12, 242, 41}, {429, 12, 42, 41}};
        EXPECT_GE(handed.size(), 3u) << test.what;
        int copied = 0;
        for (const ListTextsNode::Picture &part : handed) {
            EXPECT_TRUE(std::any_of(inked.begin(), inked.end(), [&part](const QRectF &box) { return box.contains(part.place); }))
                << test.what << ": a part in the clear room";
            copied += part.picture.hasAlphaChannel() ? 0 : 1;
        }
        EXPECT_EQ(copied, test.opacity < 1 ? 0 : 1) << test.what;
        for (const ListTextsNode::Picture &part : handed)
            EXPECT_TRUE(part.unfiltered) << test.what;
    }
}

} // namespace
} // namespace movara
