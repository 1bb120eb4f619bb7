// An open volume section's slider drawn with its value text as one item: the pixels of the items it stands
// for (the style's track, fill and handle, the value text at the row's end), the slider made over the same
// place once pointed at, a press taken before that dragged as the slider drags it, and what it tells a screen
// reader.
#include "components/pages/ability-config-page/volume-slider-face.item.h"

#include "root/qml-registration.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QPointingDevice>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace movara {
namespace {

/// The face in the top row; under it the items it stands for, placed as a row of a slider and its value
/// placed them, with the same values: 3 of 8 in 8 steps.
constexpr const char *kSliderFaceScene = R"qml(
import QtQuick
import QtQuick.Controls.Material
import Movara.AbilityConfigPage
Item {
    width: 400
    height: 96
    VolumeSliderFace {
        id: face
        objectName: "face"
        rowWidth: 400
        name: "3 Sets Per Week"
        valueFont.pixelSize: 14
        valueColor: "black"
        accentColor: "#3f51b5"
        disabledColor: "#9e9e9e"
        maximum: 8
        divisions: 8
        current: 3
        control: Slider {
            objectName: "made"
            from: 0
            to: 8
            stepSize: 1
            snapMode: Slider.SnapAlways
            value: face.current
        }
    }
    Item {
        id: reference
        objectName: "reference"
        y: 48
        width: 400
        height: 48
        readonly property real sliderWidth: Math.round(400 - value.width - 5)
        readonly property real position: 3 / 8
        Rectangle {
            x: 6
            y: 6 + (48 - 12 - height) / 2
            width: reference.sliderWidth - 12
            height: 4
            color: Qt.rgba(0x3f / 255, 0x51 / 255, 0xb5 / 255, 0.33)
            Rectangle { width: reference.position * parent.width; height: 4; color: "#3f51b5" }
        }
        Rectangle {
            x: 6 + reference.position * (reference.sliderWidth - 12 - width)
            y: 6 + (48 - 12 - height) / 2
            width: 13
            height: 13
            radius: width / 2
            color: "#3f51b5"
        }
        SingleLineText {
            id: value
            x: Math.round(400 - width)
            y: Math.round((48 - height) / 2)
            label: "3 Sets Per Week"
            labelFont.pixelSize: 14
            labelColor: "black"
        }
    }
}
)qml";

class VolumeSliderFaceInAWindow : public ::testing::Test {
protected:
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> scene;
    VolumeSliderFace *face = nullptr;

    void SetUp() override
    {
        registerQmlTypes();
        configureEngine(engine);
        QQmlComponent component(&engine);
        component.setData(kSliderFaceScene, QUrl("qrc:/volume-slider-face-scene.qml"));
        scene.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(scene) << component.errorString().toStdString();
        window.resize(400, 96);
        window.setColor(Qt::white);
        window.show();
        scene->setParentItem(window.contentItem());
        window.grabWindow();
        face = scene->findChild<VolumeSliderFace *>("face");
        ASSERT_NE(face, nullptr);
    }
    void TearDown() override
    {
        if (scene)
            scene->setParentItem(nullptr);
    }
    /// A point on the track in the window at a share of the handle's travel.
    QPoint onTrack(qreal share) const { return QPoint(int(std::lround(6 + 6.5 + share * (face->width() - 25))), 24); }
};

// Pixels that differ by more than a rounding of a smoothed edge.
int differingPixels(const QImage &a, const QImage &b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 6)
                ++differing;
        }
    return differing;
}

TEST_F(VolumeSliderFaceInAWindow, DrawsTheSliderAndItsValueAsTheItemsItStandsFor)
{
    const QImage frame = window.grabWindow();
    const QImage drawn = frame.copy(0, 0, 400, 48);
    const QImage reference = frame.copy(0, 48, 400, 48);
    EXPECT_EQ(differingPixels(drawn, reference), 0);
    // Not a blank frame that matches a blank one: the handle and the text are there.
    EXPECT_NE(drawn.pixelColor(onTrack(3.0 / 8)), QColor(Qt::white));
    const QQuickItem *row = scene->findChild<QQuickItem *>("reference");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(face->width(), row->property("sliderWidth").toReal()) << "the slider leaves the value text its room";
    EXPECT_EQ(face->made(), nullptr) << "drawn, not made";
}

TEST_F(VolumeSliderFaceInAWindow, PointedAtMakesTheSliderOverItsPlaceKeepingTheValueText)
{
    QTest::mouseMove(&window, onTrack(0.5));
    ASSERT_NE(face->made(), nullptr);
    EXPECT_EQ(face->made()->objectName(), "made");
    const QRectF place = face->made()->mapRectToItem(face, QRectF(QPointF(0, 0), face->made()->size()));
    EXPECT_EQ(place, QRectF(QPointF(0, 0), face->size()));
    const QImage frame = window.grabWindow();
    // The value text beside the made slider is still drawn as before.
    EXPECT_EQ(differingPixels(frame.copy(int(face->width()), 0, 400 - int(face->width()), 48),
                              frame.copy(int(face->width()), 48, 400 - int(face->width()), 48)),
              0);
}

// A screen reader that starts is told the untouched place is a slider of its value text's name.
TEST_F(VolumeSliderFaceInAWindow, IsASliderToAScreenReader)
{
    for (QObject *child : face->children())
        EXPECT_STRNE(child->metaObject()->className(), "QQuickAccessibleAttached") << "no reader, no accessible object";
    QAccessible::setActive(true);
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(face);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::Slider);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("3 Sets Per Week"));
    QAccessible::setActive(false);
}

struct Drag {
    const char *name;
    qreal from;
    qreal to;
    /// The values reported: moved to on the press, then on the release.
    qreal pressed;
    qreal released;
};

class APressBeforeTheSliderIsMade : public VolumeSliderFaceInAWindow, public ::testing::WithParamInterface<Drag> {};

TEST_P(APressBeforeTheSliderIsMade, IsDraggedAsTheSliderDragsIt)
{
    const Drag drag = GetParam();
    QSignalSpy started(face, &VolumeSliderFace::dragStarted);
    QSignalSpy moved(face, &VolumeSliderFace::movedTo);
    QSignalSpy ended(face, &VolumeSliderFace::dragEnded);
    // A touch comes with no pointing first.
    static QPointingDevice *touch = QTest::createTouchDevice();
    QTest::touchEvent(&window, touch).press(0, onTrack(drag.from));
    EXPECT_EQ(face->made(), nullptr) << "the drag is the face's until it ends";
    QTest::touchEvent(&window, touch).move(0, onTrack((drag.from + drag.to) / 2));
    QTest::touchEvent(&window, touch).release(0, onTrack(drag.to));
    EXPECT_EQ(started.size(), 1);
    ASSERT_EQ(ended.size(), 1);
    EXPECT_DOUBLE_EQ(ended.first().first().toReal(), drag.released);
    ASSERT_FALSE(moved.isEmpty());
    EXPECT_DOUBLE_EQ(moved.first().first().toReal(), drag.pressed);
    EXPECT_DOUBLE_EQ(moved.last().first().toReal(), drag.released);
    for (const QList<QVariant> &move : moved)
        EXPECT_EQ(move.first().toReal(), std::round(move.first().toReal())) << "held to the steps";
    EXPECT_NE(face->made(), nullptr) << "the slider takes the drags that follow";
}

INSTANTIATE_TEST_SUITE_P(, APressBeforeTheSliderIsMade,
                         ::testing::Values(Drag{"up", 0.5, 1.0, 4, 8}, Drag{"down", 0.26, 0.0, 2, 0},
                                           Drag{"pastTheEnd", 0.9, 1.4, 7, 8}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(VolumeSliderFace, TakesTheValueAtAPointHeldToTheRangeAndItsSteps)
{
    VolumeSliderFace face;
    face.setRowWidth(205);
    face.setMaximum(10);
    face.setDivisions(5);
    // No value text: the slider takes the row less the spacing, 200, and the handle travels 175.
    ASSERT_EQ(face.width(), 200);
    EXPECT_DOUBLE_EQ(face.valueAt(12.5), 0);
    EXPECT_DOUBLE_EQ(face.valueAt(12.5 + 175 * 0.55), 6) << "to the nearest step of 2";
    EXPECT_DOUBLE_EQ(face.valueAt(-50), 0);
    EXPECT_DOUBLE_EQ(face.valueAt(400), 10);
    face.setDivisions(0);
    EXPECT_DOUBLE_EQ(face.valueAt(12.5 + 175 * 0.55), 5.5) << "without steps it moves freely";
    face.setCurrent(25);
    EXPECT_DOUBLE_EQ(face.position(), 1) << "a value past the maximum puts the handle at the end";
}

} // namespace
} // namespace movara
