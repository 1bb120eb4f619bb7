// A value pill's two lines drawn as one picture: as large as the two text items it stands for with 4 above
// and below them, the block following the longer line as a value changes. A volume slider's value drawn as
// one line: as large as the text item it stands for, whatever it says.
#include "components/pages/ability-config-page/single-line-text.item.h"
#include "components/pages/ability-config-page/value-pill-texts.item.h"

#include "root/qml-registration.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

namespace movara {
namespace {

constexpr const char *kPillScene = R"qml(
import QtQuick
import Movara.AbilityConfigPage
Item {
    ValuePillTexts {
        objectName: "texts"
        value: "01:30"
        label: "Rest"
        valueFont.pixelSize: 16
        valueFont.bold: true
        labelFont.pixelSize: 12
    }
    Text { objectName: "value"; text: "01:30"; font.pixelSize: 16; font.bold: true }
    Text { objectName: "label"; text: "Rest"; font.pixelSize: 12 }
}
)qml";

constexpr const char *kValueScene = R"qml(
import QtQuick
import Movara.AbilityConfigPage
Item {
    SingleLineText { objectName: "picture"; label: "7 Sets Per Week"; labelFont.pixelSize: 14 }
    Text { objectName: "text"; text: "7 Sets Per Week"; font.pixelSize: 14 }
}
)qml";

std::unique_ptr<QQuickItem> makeScene(QQmlEngine &engine, const char *qml)
{
    registerQmlTypes();
    configureEngine(engine);
    QQmlComponent component(&engine);
    component.setData(qml, QUrl("qrc:/text-pictures-scene.qml"));
    std::unique_ptr<QQuickItem> scene(qobject_cast<QQuickItem *>(component.create()));
    EXPECT_TRUE(scene) << component.errorString().toStdString();
    return scene;
}

TEST(ValuePillTexts, TakesTheRoomOfTheTwoTextsStackedWithTheirPadding)
{
    QQmlEngine engine;
    const std::unique_ptr<QQuickItem> scene = makeScene(engine, kPillScene);
    ASSERT_TRUE(scene);
    auto *texts = scene->findChild<ValuePillTexts *>("texts");
    auto *value = scene->findChild<QQuickItem *>("value");
    auto *label = scene->findChild<QQuickItem *>("label");
    ASSERT_NE(texts, nullptr);

    EXPECT_EQ(texts->implicitHeight(), value->implicitHeight() + label->implicitHeight() + 8);
    EXPECT_EQ(texts->implicitWidth(), std::max(value->implicitWidth(), label->implicitWidth()));

    // A label longer than the value sets the width; a new value of as many lines keeps the height.
    for (const QString &text : {QStringLiteral("6-10 Reps (20-30 Sec.)"), QStringLiteral("1")}) {
        texts->setValue(text);
        value->setProperty("text", text);
        EXPECT_EQ(texts->implicitWidth(), std::max(value->implicitWidth(), label->implicitWidth())) << text.toStdString();
        EXPECT_EQ(texts->implicitHeight(), value->implicitHeight() + label->implicitHeight() + 8) << text.toStdString();
    }
}

TEST(SingleLineText, TakesTheRoomOfTheTextItemItStandsFor)
{
    QQmlEngine engine;
    const std::unique_ptr<QQuickItem> scene = makeScene(engine, kValueScene);
    ASSERT_TRUE(scene);
    auto *picture = scene->findChild<SingleLineText *>("picture");
    ASSERT_NE(picture, nullptr);
    QQuickItem *text = scene->findChild<QQuickItem *>("text");
    const auto expectTheRoomOfTheText = [&](const std::string &what) {
        EXPECT_EQ(picture->implicitWidth(), text->implicitWidth()) << what;
        EXPECT_EQ(picture->implicitHeight(), text->implicitHeight()) << what;
    };

    // The first text as made, then the texts a slider's value takes as it moves; then a larger font.
    expectTheRoomOfTheText("as made");
    for (const QString &value : {QStringLiteral("12.5 Sets Per Week"), QStringLiteral("0")}) {
        picture->setLabel(value);
        text->setProperty("text", value);
        expectTheRoomOfTheText(value.toStdString());
    }
    QFont larger = picture->labelFont();
    larger.setPixelSize(20);
    picture->setLabelFont(larger);
    text->setProperty("font", larger);
    expectTheRoomOfTheText("in a larger font");
}

} // namespace
} // namespace movara
