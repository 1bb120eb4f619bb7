// The painted category strip of a configuration list: where its tiles and their lines stand, what a tap on
// it and a flick over it tell, what it paints for the current tile, and how far a view scrolls to show a tile.
#include "components/pages/ability-config-page/category-strip.item.h"

#include "root/qml-registration.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace movara {
namespace {

/// A strip of three tiles in a flickable view narrower than the strip, as the page holds it; the second
/// tile's detail is wider than its title, the others' titles are the wider.
constexpr const char *kStripScene = R"(
import QtQuick
import Movara.AbilityConfigPage
Item {
    width: 220
    height: 57
    Flickable {
        objectName: "view"
        anchors.fill: parent
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: strip.implicitWidth
        contentHeight: height
        CategoryStrip {
            id: strip
            objectName: "strip"
            width: implicitWidth
            height: 57
            tiles: [{title: "Pulling Movements", detail: "8"}, {title: "Push", detail: "7 Movement Patterns"},
                    {title: "Legs and Hips", detail: "6"}]
            currentIndex: 1
            titleFont.pixelSize: 14
            titleFont.bold: true
            detailFont.pixelSize: 11
            textColor: "black"
            highlightColor: "#ff0000"
        }
    }
}
)";


class CategoryStripInAView : public ::testing::Test {
protected:
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> scene;
    CategoryStrip *strip = nullptr;
    QQuickItem *view = nullptr;

    void SetUp() override
    {
        registerQmlTypes();
        configureEngine(engine);
        QQmlComponent component(&engine);
        component.setData(kStripScene, QUrl("qrc:/category-strip-scene.qml"));
        scene.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(scene) << component.errorString().toStdString();
        window.resize(220, 57);
        window.setColor(Qt::white);
        window.show();
        scene->setParentItem(window.contentItem());
        window.grabWindow();
        strip = scene->findChild<CategoryStrip *>("strip");
        view = scene->findChild<QQuickItem *>("view");
        ASSERT_NE(strip, nullptr);
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override
    {
        if (scene)
            scene->setParentItem(nullptr);
    }
    /// A rectangle of the tile as the strip placed it: "box", "titleBox" or "detailBox".
    QRectF placed(int index, const char *part) const
    {
        return strip->placedTiles().value(index).toMap().value(part).toRectF();
    }
    QRectF box(int index) const { return placed(index, "box"); }
    /// A point of the tile in the window, the view not scrolled.
    QPoint inWindow(int index) const { return box(index).center().toPoint(); }
};

TEST_F(CategoryStripInAView, LaysTheTilesSideBySideEachAsWideAsItsWiderLineAndAMargin)
{
    const QFont titleFont = strip->titleFont();
    const QFont detailFont = strip->detailFont();
    const QStringList titles{"Pulling Movements", "Push", "Legs and Hips"};
    const QStringList details{"8", "7 Movement Patterns", "6"};
    ASSERT_EQ(strip->placedTiles().size(), 3);
    qreal x = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const qreal wider = std::max(QFontMetricsF(titleFont).horizontalAdvance(titles[i]),
                                     QFontMetricsF(detailFont).horizontalAdvance(details[i]));
        EXPECT_NEAR(box(i).x(), x, 0.01) << "no room between tiles";
        EXPECT_NEAR(box(i).width(), wider + 32, 1);
        EXPECT_EQ(box(i).height(), 57);
        const QVariantMap tile = strip->placedTiles().value(i).toMap();
        EXPECT_EQ(tile.value("title").toString(), titles[i]);
        EXPECT_EQ(tile.value("detail").toString(), details[i]);
        const QRectF title = placed(i, "titleBox");
        const QRectF detail = placed(i, "detailBox");
        EXPECT_EQ(detail.top(), title.bottom()) << "the detail stands under the title";
        EXPECT_EQ(detail.left(), title.left());
        // The two lines are centred in the tile as one block, on whole pixels.
        EXPECT_NEAR(title.left() - box(i).left(), (box(i).width() - std::max(title.width(), detail.width())) / 2, 0.5);
        EXPECT_NEAR(title.top(), (57 - title.height() - detail.height()) / 2, 0.5);
        EXPECT_EQ(title.top(), std::round(title.top()));
        x += box(i).width();
    }
    EXPECT_NEAR(strip->implicitWidth(), x, 0.01);
    EXPECT_GT(strip->implicitWidth(), 220) << "the scene's view must be narrower than the strip";
    EXPECT_EQ(strip->tileAt(QPointF(box(1).left() + 1, 10)), 1);
    EXPECT_EQ(strip->tileAt(QPointF(x + 1, 10)), -1) << "past the last tile";
}

TEST_F(CategoryStripInAView, TellsTheTappedTileAndNothingForAFlick)
{
    QSignalSpy tapped(strip, &CategoryStrip::tapped);
    QTest::mouseClick(&window, Qt::LeftButton, {}, inWindow(0));
    ASSERT_EQ(tapped.size(), 1);
    EXPECT_EQ(tapped.takeFirst().at(0).toInt(), 0);
    ASSERT_LT(box(1).left() + 4, 220) << "the second tile must start inside the view";
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(int(box(1).left()) + 4, 28));
    ASSERT_EQ(tapped.size(), 1);
    EXPECT_EQ(tapped.takeFirst().at(0).toInt(), 1);

    // A press that moves on flicks the view: the tile it started on is not tapped.
    QPoint at(200, 28);
    QTest::mousePress(&window, Qt::LeftButton, {}, at);
    for (int step = 0; step < 10; ++step) {
        at.rx() -= 15;
        QTest::mouseMove(&window, at, 16);
    }
    QTest::mouseRelease(&window, Qt::LeftButton, {}, at, 16);
    EXPECT_GT(view->property("contentX").toReal(), 0) << "the view was flicked";
    EXPECT_EQ(tapped.size(), 0);
}

TEST_F(CategoryStripInAView, FillsTheCurrentTileOnly)
{
    const auto isHighlight = [](QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60; };
    // Inside the boxes' left margins, clear of the texts and the rounded corners.
    const auto marginPixel = [&](int index) {
        const QImage frame = window.grabWindow();
        return frame.pixel(int(box(index).left()) + 6, 28);
    };
    EXPECT_FALSE(isHighlight(marginPixel(0)));
    EXPECT_TRUE(isHighlight(marginPixel(1)));
    strip->setCurrentIndex(0);
    EXPECT_TRUE(isHighlight(marginPixel(0)));
    EXPECT_FALSE(isHighlight(marginPixel(1)));
    // The box painted for an earlier frame is not shown in another colour.
    strip->setHighlightColor(QColor(0, 0, 255));
    const QRgb recoloured = marginPixel(0);
    EXPECT_TRUE(qBlue(recoloured) > 200 && qRed(recoloured) < 60) << std::hex << recoloured;
}

/// The strip over text items at the places it reports for its lines, one under the other on one ground.
constexpr const char *kTextItemsScene = R"(
import QtQuick
import Movara.AbilityConfigPage
import Movara.Shared
Item {
    width: 560
    height: 114
    CategoryStrip {
        id: strip
        objectName: "strip"
        width: implicitWidth
        height: 57
        tiles: [{title: "Legs", detail: "8 Movement Patterns"}, {title: "Mobility", detail: "7"},
                {title: "Carry", detail: "6 Movement Patterns"}]
        currentIndex: -1
        titleFont.pixelSize: 14
        titleFont.bold: true
        detailFont: Theme.bodySmall.font
        textColor: "#f0f0f0"
        highlightColor: "#ff0000"
    }
    Repeater {
        model: strip.placedTiles
        delegate: Item {
            id: tile
            required property var modelData
            y: 57
            Text {
                x: tile.modelData.titleBox.x
                y: tile.modelData.titleBox.y
                text: tile.modelData.title
                font: strip.titleFont
                color: strip.textColor
            }
            Text {
                x: tile.modelData.detailBox.x
                y: tile.modelData.detailBox.y
                text: tile.modelData.detail
                font: strip.detailFont
                color: strip.textColor
                opacity: strip.detailOpacity
            }
        }
    }
}
)";

/// The strip of the text items' scene, whole in a window on a dark ground.
class StripOverTextItems : public ::testing::Test {
protected:
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> scene;
    CategoryStrip *strip = nullptr;

    void SetUp() override
    {
        registerQmlTypes();
        configureEngine(engine);
        QQmlComponent component(&engine);
        component.setData(kTextItemsScene, QUrl("qrc:/category-strip-text-items.qml"));
        scene.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(scene) << component.errorString().toStdString();
        strip = scene->findChild<CategoryStrip *>("strip");
        ASSERT_NE(strip, nullptr);
        window.resize(560, 114);
        window.setColor(QColor(8, 8, 8));
        window.show();
        scene->setParentItem(window.contentItem());
    }
    void TearDown() override
    {
        if (scene)
            scene->setParentItem(nullptr);
    }
};

class CategoryStripLines : public StripOverTextItems, public ::testing::WithParamInterface<double> {};

// Its lines come out in the pixels that text items at their places give, also when a frame is drawn again
// from what the first one kept, with the detail at full strength (drawn with its title) or faded.
TEST_P(CategoryStripLines, LookAsTextItemsAtTheirPlaces)
{
    strip->setDetailOpacity(GetParam());
    ASSERT_LT(strip->implicitWidth(), 560);
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        const QImage shown = window.grabWindow().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = shown.copy(0, 0, 560, 57);
        const QImage items = shown.copy(0, 57, 560, 57);
        int inked = 0;
        int differing = 0;
        for (int y = 0; y < 57; ++y)
            for (int x = 0; x < 560; ++x) {
                inked += items.pixel(x, y) != qRgb(8, 8, 8);
                differing += drawn.pixel(x, y) != items.pixel(x, y);
            }
        EXPECT_GT(inked, 200) << "the text items must show their lines";
        EXPECT_EQ(differing, 0);
        strip->update();
    }
}

INSTANTIATE_TEST_SUITE_P(, CategoryStripLines, ::testing::Values(1.0, 0.5),
                         [](const auto &info) { return info.param == 1.0 ? std::string("full") : std::string("faded"); });

// The highlight stands on the current tile alone, as wide as that tile and in the colour asked for, whichever
// tile and colour came before it: tiles of other widths and other colours share no picture.
TEST_F(StripOverTextItems, HighlightCoversTheCurrentTileInItsColourAfterAnyOther)
{
    struct Case {
        int tile;
        QColor color;
    };
    const Case cases[] = {{1, QColor(255, 0, 0)}, {0, QColor(255, 0, 0)}, {2, QColor(0, 0, 255)}, {0, QColor(0, 0, 255)}, {1, QColor(255, 0, 0)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tile);
        SCOPED_TRACE(c.color.name().toStdString());
        strip->setHighlightColor(c.color);
        strip->setCurrentIndex(c.tile);
        const QImage frame = window.grabWindow().convertToFormat(QImage::Format_RGB32);
        const QRectF box = strip->placedTiles().value(c.tile).toMap().value("box").toRectF();
        // On the middle row, inside the tile's margins, clear of its lines and rounded corners.
        const int middle = int(box.center().y());
        for (const int x : {int(std::ceil(box.left())) + 1, int(std::ceil(box.left())) + 6, int(box.right()) - 7, int(box.right()) - 2})
            EXPECT_EQ(QColor(frame.pixel(x, middle)), c.color) << "at " << x;
        for (const int x : {int(box.left()) - 2, int(std::ceil(box.right())) + 1})
            if (x >= 0 && x < frame.width())
                EXPECT_EQ(QColor(frame.pixel(x, middle)), QColor(8, 8, 8)) << "at " << x;
        // The corner is rounded off.
        EXPECT_NE(QColor(frame.pixel(int(std::ceil(box.left())), 0)), c.color);
    }
}

struct StripScrollCase {
    const char *name;
    int tile;
    /// Where the view stands, as a share of the strip's scroll range.
    double from;
    /// Where it should go: the same place, the tile's left edge, its right edge at the view's right edge.
    enum Goal { Stays, LeftEdge, RightEdge, End } goal;
};

class CategoryStripScrolls : public CategoryStripInAView, public ::testing::WithParamInterface<StripScrollCase> {};

TEST_P(CategoryStripScrolls, AsLittleAsShowsTheWholeTile)
{
    const StripScrollCase c = GetParam();
    const qreal viewWidth = 220;
    const qreal range = strip->implicitWidth() - viewWidth;
    const qreal from = c.from * range;
    const qreal to = strip->scrollShowing(c.tile, from, viewWidth);
    switch (c.goal) {
    case StripScrollCase::Stays:
        EXPECT_EQ(to, from);
        break;
    case StripScrollCase::LeftEdge:
        EXPECT_NEAR(to, box(c.tile).left(), 0.01);
        break;
    case StripScrollCase::RightEdge:
        EXPECT_NEAR(to, box(c.tile).right() - viewWidth, 0.01);
        break;
    case StripScrollCase::End:
        EXPECT_NEAR(to, range, 0.01);
        break;
    }
    EXPECT_GE(to, 0);
    EXPECT_LE(to, range + 0.01);
}

INSTANTIATE_TEST_SUITE_P(, CategoryStripScrolls,
                         ::testing::Values(StripScrollCase{"shownAlready", 0, 0, StripScrollCase::Stays},
                                           StripScrollCase{"pastTheRightEdge", 1, 0, StripScrollCase::RightEdge},
                                           StripScrollCase{"beforeTheLeftEdge", 0, 1, StripScrollCase::LeftEdge},
                                           StripScrollCase{"lastTileToTheEnd", 2, 0, StripScrollCase::End},
                                           StripScrollCase{"noSuchTile", 5, 0.5, StripScrollCase::Stays}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace movara
