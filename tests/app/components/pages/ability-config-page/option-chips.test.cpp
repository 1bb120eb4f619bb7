// An option row's chips drawn as one picture: placed and sized as the flow of pills it stands for, each pill
// a rectangle around a one-line text, at every width the flow may be given.
#include "components/pages/ability-config-page/option-chips.item.h"

#include "qml-scene.h"

#include <gtest/gtest.h>

namespace movara {
namespace {

/// The chips beside the flow of pills they stand for, both `%1` wide; the flow places its chips as it is
/// completed.
constexpr const char *kChipsScene = R"qml(
import QtQuick
import Movara.AbilityConfigPage
Item {
    readonly property var titles: ["Pull Up Bar", "Strength", "A much longer equipment title", "Core"]
    OptionChips {
        objectName: "chips"
        width: %1
        chips: titles.map(title => ({ text: title, fill: "primaryAccent", opacity: 0.5 }))
        font.family: "DejaVu Sans"
        font.pixelSize: 12
    }
    Flow {
        objectName: "flow"
        width: %1
        Repeater {
            model: titles
            delegate: Item {
                required property string modelData
                implicitWidth: pill.width + 8
                implicitHeight: pill.height + 8
                Rectangle {
                    id: pill
                    objectName: "pill"
                    width: title.implicitWidth + 16
                    height: title.implicitHeight + 8
                    Text { id: title; x: 8; y: 4; text: modelData; font.family: "DejaVu Sans"; font.pixelSize: 12 }
                }
            }
        }
    }
}
)qml";

class OptionChipsFlow : public ::testing::TestWithParam<int> {
protected:
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> scene;

    void SetUp() override
    {
        QString error;
        scene = makeScene(engine, QString::fromLatin1(kChipsScene).arg(GetParam()).toUtf8(), "option-chips-scene", error);
        ASSERT_TRUE(scene) << error.toStdString();
    }
    OptionChips *chips() const { return scene->findChild<OptionChips *>("chips"); }
    /// The flow's pills in its own coordinates, in the chips' order.
    QList<QRectF> flowPills() const
    {
        QList<QRectF> pills;
        const auto *flow = scene->findChild<QQuickItem *>("flow");
        for (QQuickItem *chip : flow->childItems()) {
            if (auto *pill = chip->findChild<QQuickItem *>("pill"))
                pills << QRectF(chip->position(), pill->size());
        }
        return pills;
    }
};

// Wide enough for all on one line, for two lines, for one chip a line, and no width (one chip a line).
TEST_P(OptionChipsFlow, PlacesThePillsAsTheFlowOfPills)
{
    ASSERT_NE(chips(), nullptr);
    const QList<QRectF> expected = flowPills();
    ASSERT_EQ(expected.size(), 4);
    EXPECT_EQ(chips()->pills(), expected);
    const auto *flow = scene->findChild<QQuickItem *>("flow");
    EXPECT_EQ(chips()->implicitHeight(), flow->implicitHeight());
    EXPECT_EQ(chips()->implicitWidth(), flow->implicitWidth());
}

INSTANTIATE_TEST_SUITE_P(, OptionChipsFlow, testing::Values(1000, 300, 120, 0));

} // namespace
} // namespace movara
