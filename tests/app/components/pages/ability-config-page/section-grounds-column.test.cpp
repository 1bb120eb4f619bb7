// A column of sections on rounded grounds: the sections where the old frames of a column layout each put
// them, the same pixels on the window or on a card's ground and around boxes in front of them, and the
// heights holding at once as sections grow, come and go.
#include "components/pages/ability-config-page/section-grounds-column.item.h"

#include "column-in-a-window.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace movara {
namespace {

constexpr int kWidth = 400;
/// Where the reference stands beside the column in the window.
constexpr int kReferenceLeft = 420;

/// Three groups of sections in the column, and beside it the same groups each in a frame around a column
/// layout, stacked by a column layout, as the cards stood them.
constexpr const char *kColumnBesideFramesScene = R"qml(
import QtQuick
import QtQuick.Layouts
import Movara.AbilityConfigPage
Item {
    id: scene
    property var counts: [2, 1, 3]
    property int grown: 0
    // A pressed look across the top of the first section, reaching both upper corners of its ground.
    property bool pressed: false
    // On a card's ground rather than the window's, the one the corners are drawn in.
    property bool standsOnCard: false
    readonly property color card: "#2b2f36"
    // Opaque boxes in front of both: one across the first ground's lower edge, the space below it and the
    // second ground's upper edge, one over a ground's right edge.
    property bool covered: false
    width: 840
    height: 700
    RoundedGround { visible: scene.standsOnCard; width: 400; height: 400; color: scene.card }
    Rectangle { visible: scene.standsOnCard; x: 420; width: 400; height: 400; color: scene.card }
    component Section: Item {
        required property int index
        implicitHeight: 40 + 10 * index + scene.grown
        Rectangle { visible: scene.pressed && parent.objectName === "a0"; width: parent.width; height: 30; color: "#c04040" }
        Rectangle { x: 24; y: 2; width: 12; height: 6; color: "white" }
    }
    SectionGroundsColumn {
        objectName: "column"
        width: 400
        groundColor: "#3a4a5a"
        cornerColor: scene.standsOnCard ? scene.card : "black"
        radius: 20
        spacing: 16
        Repeater { model: scene.counts[0]; delegate: Section { objectName: "a" + index } }
        Repeater { model: scene.counts[1]; delegate: Section { objectName: "b" + index } }
        Repeater { model: scene.counts[2]; delegate: Section { objectName: "c" + index } }
    }
    ColumnLayout {
        objectName: "reference"
        x: 420
        width: 400
        spacing: 16
        Repeater {
            model: 3
            delegate: ConfigCardFrame {
                id: frame
                required property int index
                visible: scene.counts[frame.index] > 0
                Layout.fillWidth: true
                color: "#3a4a5a"
                implicitHeight: sections.implicitHeight
                ColumnLayout {
                    id: sections
                    width: parent.width
                    spacing: 0
                    Repeater {
                        model: scene.counts[frame.index]
                        delegate: Section { objectName: "ref" + "abc"[frame.index] + index; Layout.fillWidth: true }
                    }
                }
            }
        }
    }
    Repeater {
        model: scene.covered ? [0, 420] : []
        delegate: Item {
            required property int modelData
            x: modelData
            z: 2
            Rectangle { x: 30; y: 70; width: 60; height: 50; color: "#e0e0e0" }
            Rectangle { x: 370; y: 120; width: 30; height: 16; color: "#305030" }
        }
    }
}
)qml";

class SectionGroundsColumnInAWindow : public ColumnInAWindow<SectionGroundsColumn> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(show(kColumnBesideFramesScene, "section-grounds-column-scene", {840, 700}));
        ASSERT_NE(reference, nullptr);
    }
    QQuickItem *section(const QString &name) const { return part(name); }
    /// Each section's box in the column against its counterpart's in the reference, and the heights.
    void expectPlacedAsTheFrames(const char *when) const
    {
        EXPECT_EQ(column->implicitHeight(), reference->implicitHeight()) << when;
        const QVariantList counts = scene->property("counts").toList();
        for (int group = 0; group < 3; ++group) {
            for (int i = 0; i < counts[group].toInt(); ++i) {
                const QString name = QString(QChar('a' + group)) + QString::number(i);
                QQuickItem *drawn = section(name);
                QQuickItem *expected = section("ref" + name);
                ASSERT_NE(drawn, nullptr) << name.toStdString();
                ASSERT_NE(expected, nullptr) << name.toStdString();
                EXPECT_EQ(drawn->mapRectToItem(column, QRectF(0, 0, drawn->width(), drawn->height())),
                          expected->mapRectToItem(reference, QRectF(0, 0, expected->width(), expected->height())))
                    << when << " " << name.toStdString();
            }
        }
    }
};

TEST_F(SectionGroundsColumnInAWindow, StacksTheSectionsWhereTheFramesDid)
{
    expectPlacedAsTheFrames("as made");
    EXPECT_EQ(column->grounds().size(), 3);
    EXPECT_GT(column->implicitHeight(), 6 * 40 + 2 * 16);

    // A section that grows moves the ones below at once, before any frame.
    scene->setProperty("grown", 7);
    EXPECT_EQ(section("a1")->y(), section("a0")->height());
    EXPECT_EQ(section("a1")->height(), 50 + 7);
    EXPECT_EQ(section("c0")->y(), section("b0")->y() + section("b0")->height() + 16);
    window.grabWindow();
    expectPlacedAsTheFrames("grown");

    // A group that empties takes no place, not even its spacing; one that fills again stands in order.
    scene->setProperty("counts", QVariantList{2, 0, 3});
    EXPECT_EQ(column->grounds().size(), 2);
    window.grabWindow();
    expectPlacedAsTheFrames("without the middle group");
    scene->setProperty("counts", QVariantList{1, 2, 1});
    window.grabWindow();
    expectPlacedAsTheFrames("handed other counts");
    EXPECT_EQ(column->grounds().size(), 3);

    // As wide as the column.
    column->setWidth(300);
    EXPECT_EQ(section("b1")->width(), 300);
    EXPECT_EQ(column->grounds().front().width(), 300);
}

/// Whether a point lies in a corner square of a ground, where the rounding is drawn.
bool inACorner(const QList<QRectF> &grounds, const QPointF &point, qreal radius)
{
    return std::any_of(grounds.begin(), grounds.end(), [&](const QRectF &ground) {
        const bool beside = point.x() < ground.left() + radius || point.x() >= ground.right() - radius;
        const bool level = (point.y() >= ground.top() && point.y() < ground.top() + radius)
                           || (point.y() >= ground.bottom() - radius && point.y() < ground.bottom());
        return beside && level;
    });
}

struct Surroundings {
    const char *tag;
    bool onCard;
    bool covered;
    /// Covered for the first frame and uncovered for the next, which paints again only where the boxes were.
    bool uncovered = false;
};

class SectionGroundsColumnDrawn : public SectionGroundsColumnInAWindow, public testing::WithParamInterface<Surroundings> {};

TEST_P(SectionGroundsColumnDrawn, DrawsTheGroundsAsTheFramesDid)
{
    scene->setProperty("standsOnCard", GetParam().onCard);
    scene->setProperty("covered", GetParam().covered);
    if (GetParam().uncovered) {
        window.grabWindow();
        scene->setProperty("covered", false);
    }
    const QImage frame = window.grabWindow().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = frame.devicePixelRatio();
    const int width = int(kWidth * ratio);
    const int height = int(reference->height() * ratio) + 4;
    // The rounding's edge may blend a shade apart; everything else is the same.
    int differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QColor drawn = frame.pixelColor(x, y);
            const QColor expected = frame.pixelColor(x + int(kReferenceLeft * ratio), y);
            if (drawn == expected)
                continue;
            ++differing;
            const int apart = std::max({std::abs(drawn.red() - expected.red()), std::abs(drawn.green() - expected.green()),
                                        std::abs(drawn.blue() - expected.blue())});
            ASSERT_LE(apart, 4) << "at " << x << "," << y;
            ASSERT_TRUE(inACorner(column->grounds(), QPointF(x, y) / ratio, 20)) << "at " << x << "," << y;
        }
    }
    EXPECT_LT(differing, 3 * 4 * 20 * 20 / 4);
    // The ground is drawn at all, and not in its corner nor between the grounds.
    const QColor around = GetParam().onCard ? QColor("#2b2f36") : QColor(Qt::black);
    const auto at = [&](qreal x, qreal y) { return QColor(frame.pixel(int(x * ratio), int(y * ratio))); };
    EXPECT_EQ(at(200, 30), QColor("#3a4a5a"));
    EXPECT_EQ(at(0, 0), around);
    EXPECT_EQ(at(200, column->grounds().front().bottom() + 8), around);
}

INSTANTIATE_TEST_SUITE_P(, SectionGroundsColumnDrawn,
                         testing::Values(Surroundings{"onTheWindow", false, false}, Surroundings{"onACard", true, false},
                                         Surroundings{"onACardUnderOpaqueBoxes", true, true},
                                         Surroundings{"onACardUncovered", true, true, true}),
                         [](const testing::TestParamInfo<Surroundings> &info) { return std::string(info.param.tag); });

TEST_F(SectionGroundsColumnInAWindow, RoundsWhatReachesACornerWithTheGround)
{
    scene->setProperty("pressed", true);
    const QImage frame = window.grabWindow().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = frame.devicePixelRatio();
    const auto at = [&](qreal x, qreal y) { return QColor(frame.pixel(int(x * ratio), int(y * ratio))); };
    // The caps cover the pressed look outside the rounding, on both sides, and leave it inside.
    EXPECT_EQ(at(0, 0), QColor(Qt::black));
    EXPECT_EQ(at(kWidth - 1, 0), QColor(Qt::black));
    EXPECT_EQ(at(1, 8), QColor(Qt::black));
    EXPECT_EQ(at(12, 12), QColor("#c04040"));
    EXPECT_EQ(at(kWidth - 13, 12), QColor("#c04040"));
    EXPECT_EQ(at(kWidth / 2, 1), QColor("#c04040"));
    // The ground's other corners, under no pressed look, are rounded as before.
    const QRectF last = column->grounds().back();
    EXPECT_EQ(at(0, last.bottom() - 1), QColor(Qt::black));
    EXPECT_EQ(at(12, last.bottom() - 12), QColor("#3a4a5a"));
}

TEST_F(SectionGroundsColumnInAWindow, GivesEverySectionItsOwnGroundWhenAsked)
{
    column->setGroundPerSection(true);
    EXPECT_EQ(column->grounds().size(), 6);
    EXPECT_EQ(section("a1")->y(), section("a0")->height() + 16);
    EXPECT_EQ(column->implicitHeight(), section("c2")->y() + section("c2")->height());
}

} // namespace
} // namespace movara
