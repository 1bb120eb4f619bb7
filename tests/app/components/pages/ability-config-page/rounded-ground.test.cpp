// A rounded box of plain boxes and corner pictures: the same pixels as a rounded rectangle of its colour and
// radius, with its corners drawn on the plain ground it names or blended over an uneven one, as its looks
// and size change, and around opaque boxes in front of it (a card's sections), which leave it many parts to
// paint.
#include "components/pages/ability-config-page/rounded-ground.item.h"

#include "qml-scene.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace movara {
namespace {

/// How far right of the ground the rectangle stands.
constexpr int kBeside = 250;

/// The ground and, beside it, a rounded rectangle of the same looks, over the window's plain ground that
/// the corners are drawn on, or, for corners blended over what lies under them, over a ground of two
/// colours, so that a corner blended against the wrong one shows.
constexpr const char *kGroundBesideRectangleScene = R"qml(
import QtQuick
import Movara.AbilityConfigPage
Item {
    id: scene
    property color tint: "#3a4a5a"
    property real rounding: 20
    property real boxWidth: 200
    property real boxHeight: 120
    property color around: "transparent"
    property bool covered: false
    width: 520
    height: 200
    Rectangle { visible: scene.around.a < 1; width: scene.width; height: 40; color: "#20c060" }
    RoundedGround {
        objectName: "ground"
        x: 10; y: 10
        width: scene.boxWidth; height: scene.boxHeight
        color: scene.tint
        radius: scene.rounding
        cornerColor: scene.around
    }
    Rectangle {
        x: 260; y: 10
        width: scene.boxWidth; height: scene.boxHeight
        color: scene.tint
        radius: scene.rounding
    }
    // Opaque boxes in front of each: one across the middle, one over a corner, one along the lower edge.
    Repeater {
        model: scene.covered ? [10, 260] : []
        delegate: Item {
            required property int modelData
            x: modelData; y: 10
            Rectangle { x: 30; y: 30; width: 60; height: 40; color: "#101820" }
            Rectangle { x: -4; y: -3; width: 15; height: 9; color: "#e0e0e0" }
            Rectangle { x: 50; y: scene.boxHeight - 12; width: scene.boxWidth - 40; height: 7; color: "#305030" }
        }
    }
}
)qml";

struct Looks {
    const char *tag;
    const char *tint;
    qreal radius;
    qreal width;
    qreal height;
    /// The plain ground the corners are drawn on, or none.
    const char *around;
    /// The radius the corners are drawn with.
    int drawn;
    /// With opaque boxes in front of the ground.
    bool covered = false;
};

class RoundedGroundBesideARectangle : public ::testing::TestWithParam<Looks> {
protected:
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> scene;
    RoundedGround *ground = nullptr;

    void SetUp() override
    {
        QString error;
        scene = makeScene(engine, kGroundBesideRectangleScene, "rounded-ground-scene", error);
        ASSERT_TRUE(scene) << error.toStdString();
        window.resize(520, 200);
        window.setColor(QColor("#d05020"));
        window.show();
        scene->setParentItem(window.contentItem());
        // A window not shown yet is grabbed by another renderer than the one that draws it on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ground = scene->findChild<RoundedGround *>("ground");
        ASSERT_NE(ground, nullptr);
    }
    void TearDown() override
    {
        if (scene)
            scene->setParentItem(nullptr);
    }
    void setLooks(const Looks &looks)
    {
        scene->setProperty("tint", QColor(looks.tint));
        scene->setProperty("rounding", looks.radius);
        scene->setProperty("boxWidth", looks.width);
        scene->setProperty("boxHeight", looks.height);
        scene->setProperty("around", QColor(looks.around));
        scene->setProperty("covered", looks.covered);
    }
    /// Every pixel of the ground's half of the window against the rectangle's; counts the pixels of the
    /// ground's colour, which a ground drawn not at all would have none of.
    int expectTheRectanglesPixels(const char *when)
    {
        const QImage frame = window.grabWindow().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = frame.devicePixelRatio();
        const QColor tint = scene->property("tint").value<QColor>();
        int tinted = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < int(kBeside * ratio); ++x) {
                const QRgb drawn = frame.pixel(x, y);
                EXPECT_EQ(drawn, frame.pixel(x + int(kBeside * ratio), y)) << when << " at " << x << "," << y;
                if (drawn != frame.pixel(x + int(kBeside * ratio), y))
                    return tinted;
                tinted += QColor(drawn) == tint ? 1 : 0;
            }
        }
        return tinted;
    }
};

TEST_P(RoundedGroundBesideARectangle, DrawsTheRectanglesPixels)
{
    setLooks(GetParam());
    EXPECT_EQ(ground->drawnRadius(), GetParam().drawn);
    const int tinted = expectTheRectanglesPixels("as made");
    if (QColor(GetParam().tint).alpha() == 255)
        EXPECT_GT(tinted, int(GetParam().width * GetParam().height) / 2);
}

TEST_P(RoundedGroundBesideARectangle, FollowsItsLooksAndSize)
{
    expectTheRectanglesPixels("first looks");
    setLooks(GetParam());
    expectTheRectanglesPixels("changed looks");
    // Back to the first looks: the corners' picture is drawn again for them, not kept from the last.
    setLooks(Looks{"first", "#3a4a5a", 20, 200, 120, "transparent", 20});
    expectTheRectanglesPixels("first looks again");
}

INSTANTIATE_TEST_SUITE_P(, RoundedGroundBesideARectangle,
                         testing::Values(Looks{"cardOnThePage", "#2b2f36", 20, 200, 120, "#d05020", 20},
                                         Looks{"blendedCorners", "#2b2f36", 20, 200, 120, "transparent", 20},
                                         Looks{"pastHalfTheHeight", "#3a4a5a", 60, 180, 50, "#d05020", 25},
                                         Looks{"fractionalRadius", "#5a3a4a", 7.6, 150, 90, "transparent", 7},
                                         Looks{"square", "#3a5a4a", 0, 120, 60, "#d05020", 0},
                                         Looks{"translucent", "#803a4a5a", 20, 200, 120, "#d05020", 20},
                                         Looks{"translucentBlended", "#803a4a5a", 20, 200, 120, "transparent", 20},
                                         Looks{"underOpaqueBoxes", "#2b2f36", 20, 200, 120, "#d05020", 20, true},
                                         Looks{"blendedUnderOpaqueBoxes", "#2b2f36", 20, 200, 120, "transparent", 20, true},
                                         Looks{"translucentUnderOpaqueBoxes", "#803a4a5a", 20, 200, 120, "#d05020", 20, true},
                                         Looks{"smallBlended", "#2b2f36", 20, 90, 90, "transparent", 20},
                                         Looks{"smallBlendedUnderOpaqueBoxes", "#2b2f36", 20, 90, 90, "transparent", 20, true}),
                         [](const testing::TestParamInfo<Looks> &info) { return std::string(info.param.tag); });

} // namespace
} // namespace movara
