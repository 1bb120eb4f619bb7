// A configuration card's text: as large as the text item it stands for and drawn in the same pixels, on one
// line or wrapped in its width, elided or centred in it, again after its text or width changed and from what
// an earlier frame kept; and read by a screen reader as that item's text, only once one runs.
#include "components/pages/ability-config-page/card-text.item.h"

#include "qml-scene.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QQuickWindow>

#include <cmath>

namespace movara {
namespace {

/// The card's text above the text item it stands for, both in the row's font, opacity and wrapping, on a
/// ground of one colour as a card's.
constexpr const char *kTextsScene = R"qml(
import QtQuick
import Movara.AbilityConfigPage
Rectangle {
    id: scene
    property string text: "%1"
    property int textWidth: %2
    property bool wraps: %3
    property real textOpacity: %4
    property bool elides: %7
    property bool centred: %8
    property font textFont
    width: 400
    height: 400
    color: "#1c1d22"
    textFont.pixelSize: %5
    textFont.bold: %6
    CardText {
        objectName: "drawn"
        width: scene.textWidth
        text: scene.text
        font: scene.textFont
        wraps: scene.wraps
        elides: scene.elides
        centred: scene.centred
        opacity: scene.textOpacity
        color: "#f0f0f0"
    }
    Text {
        objectName: "item"
        y: 200
        width: scene.textWidth
        text: scene.text
        font: scene.textFont
        wrapMode: scene.wraps ? Text.Wrap : Text.NoWrap
        elide: scene.elides ? Text.ElideRight : Text.ElideNone
        horizontalAlignment: scene.centred ? Text.AlignHCenter : Text.AlignLeft
        opacity: scene.textOpacity
        color: "#f0f0f0"
    }
}
)qml";

struct TextCase {
    const char *name;
    const char *text;
    int width;
    bool wraps;
    double opacity;
    int pixelSize;
    bool bold;
    bool elides = false;
    bool centred = false;
};

class CardTextLooksAsATextItem : public ::testing::TestWithParam<TextCase> {
protected:
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> scene;
    CardText *drawn = nullptr;
    QQuickItem *item = nullptr;

    void SetUp() override
    {
        const TextCase &row = GetParam();
        const QByteArray qml = QString::fromLatin1(kTextsScene)
                                   .arg(QLatin1String(row.text))
                                   .arg(row.width)
                                   .arg(row.wraps ? "true" : "false")
                                   .arg(row.opacity)
                                   .arg(row.pixelSize)
                                   .arg(row.bold ? "true" : "false")
                                   .arg(row.elides ? "true" : "false")
                                   .arg(row.centred ? "true" : "false")
                                   .toUtf8();
        QString error;
        scene = makeScene(engine, qml, QStringLiteral("card-text-scene"), error);
        ASSERT_TRUE(scene) << error.toStdString();
        drawn = scene->findChild<CardText *>("drawn");
        item = scene->findChild<QQuickItem *>("item");
        ASSERT_NE(drawn, nullptr);
        ASSERT_NE(item, nullptr);
        window.resize(400, 400);
        window.show();
        scene->setParentItem(window.contentItem());
    }
    void TearDown() override
    {
        if (scene)
            scene->setParentItem(nullptr);
    }
    void expectSameSize() const
    {
        EXPECT_EQ(drawn->implicitWidth(), item->implicitWidth());
        EXPECT_EQ(drawn->implicitHeight(), item->implicitHeight());
    }
    /// Compares the two halves of a few frames, each drawn anew, the later ones from what the first kept.
    void expectSamePixels()
    {
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE(frame);
            const QImage shown = window.grabWindow().convertToFormat(QImage::Format_RGB32);
            const QRgb ground = qRgb(0x1c, 0x1d, 0x22);
            int inked = 0;
            int differing = 0;
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 400; ++x) {
                    inked += shown.pixel(x, y + 200) != ground;
                    differing += shown.pixel(x, y) != shown.pixel(x, y + 200);
                }
            if (drawn->text().isEmpty())
                EXPECT_EQ(inked, 0);
            else
                EXPECT_GT(inked, 100) << "the text item must show its text";
            EXPECT_EQ(differing, 0);
            if (differing != 0 && qEnvironmentVariableIsSet("CARD_TEXT_SHOTS"))
                shown.save(QStringLiteral("/tmp/card-text-%1.png").arg(GetParam().name));
            drawn->update();
            item->update();
        }
    }
};

TEST_P(CardTextLooksAsATextItem, InItsSizeAndPixels)
{
    expectSameSize();
    expectSamePixels();
}

TEST_P(CardTextLooksAsATextItem, AfterItsTextAndWidthChange)
{
    for (QQuickItem *shown : {static_cast<QQuickItem *>(drawn), item})
        shown->setProperty("text", QStringLiteral("Pull 32, a text that wraps in a card"));
    expectSameSize();
    expectSamePixels();
    for (QQuickItem *shown : {static_cast<QQuickItem *>(drawn), item})
        shown->setWidth(std::round(shown->width() * 0.75));
    expectSameSize();
    expectSamePixels();
}

INSTANTIATE_TEST_SUITE_P(
    , CardTextLooksAsATextItem,
    ::testing::Values(TextCase{"title", "Pull 0", 360, true, 1, 22, true},
                      TextCase{"descriptionOnOneLine", "A movement pattern of the benchmark.", 360, true, 0.7, 14, false},
                      TextCase{"descriptionWrapped", "A movement pattern of the benchmark, told at length.", 150, true, 0.7, 14, false},
                      TextCase{"wordLongerThanTheWidth", "Supercalifragilistic", 60, true, 1, 16, false},
                      TextCase{"lineWiderThanItsItem", "Foundation: 7 Sets per Week", 80, false, 0.5, 12, false},
                      TextCase{"centredTitle", "Benchmark Program", 361, false, 1, 16, true, true, true},
                      TextCase{"elidedTitle", "A program whose name is longer than its bar", 173, false, 1, 16, true, true, true},
                      TextCase{"elidedOnTheLeft", "Foundation: 7 Sets per Week", 90, false, 1, 14, false, true, false},
                      TextCase{"centredLineWiderThanItsItem", "Total Volume: 18 sets in four weeks", 120, false, 1, 12, false, false, true},
                      TextCase{"empty", "", 360, true, 1, 16, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CardTextScreenReader, ReadsItsTextOnlyOnceOneRuns)
{
    QQmlEngine engine;
    QString error;
    const std::unique_ptr<QQuickItem> scene = makeScene(engine, R"qml(
import QtQuick
import Movara.AbilityConfigPage
Item { CardText { objectName: "drawn"; text: "Pull 0" } }
)qml", QStringLiteral("card-text-reader-scene"), error);
    ASSERT_TRUE(scene) << error.toStdString();
    auto *drawn = scene->findChild<CardText *>("drawn");
    ASSERT_NE(drawn, nullptr);
    for (QObject *child : drawn->children())
        EXPECT_STRNE(child->metaObject()->className(), "QQuickAccessibleAttached") << "no reader, no accessible object";
    QAccessible::setActive(true);
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(drawn);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::StaticText);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Pull 0"));
    drawn->setText(QStringLiteral("Pull 32"));
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Pull 32"));
    QAccessible::setActive(false);
}

} // namespace
} // namespace movara
