// A value pill's two lines drawn as one picture: as large as the two text items it stands for with 4 above
// and below them, the block following the longer line as a value changes.
#include "components/pages/ability-config-page/value-pill-texts.item.h"

#include "qml-registration.h"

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

TEST(ValuePillTexts, TakesTheRoomOfTheTwoTextsStackedWithTheirPadding)
{
    registerQmlTypes();
    QQmlEngine engine;
    configureEngine(engine);
    QQmlComponent component(&engine);
    component.setData(kPillScene, QUrl("qrc:/value-pill-texts-scene.qml"));
    const std::unique_ptr<QQuickItem> scene(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_TRUE(scene) << component.errorString().toStdString();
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

} // namespace
} // namespace movara
