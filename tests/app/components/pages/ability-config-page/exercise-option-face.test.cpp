// An exercise option painted as one row: its name and chips placed as the texts beside a preview they stand
// for, at every width; the chosen ground and the divider it paints; the taps and keys it takes; and what it
// tells a screen reader, only once one runs.
#include "components/pages/ability-config-page/exercise-option-face.item.h"

#include "components/pages/ability-config-page/option-chips.item.h"
#include "qml-scene.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace movara {
namespace {

/// The face beside the items it stands for, both `%1` wide and named `%2`: a text wrapped beside a 90 pixel
/// preview with 8 around it and the texts 12 after it, the chips 4 under the name, centred on the row.
constexpr const char *kFaceScene = R"qml(
import QtQuick
import Movara.Shared
import Movara.AbilityConfigPage
Item {
    id: scene
    readonly property string name: "%2"
    readonly property var chips: ["Pull Up Bar", "Strength", "A much longer equipment title", "Core"]
        .map(title => ({ text: title, fill: "primaryAccent", opacity: 0.5 }))
    ExerciseOptionFace {
        objectName: "face"
        width: %1
        name: scene.name
        chips: scene.chips
        theme: Theme
    }
    Item {
        id: row
        objectName: "row"
        width: %1
        implicitHeight: Math.max(90, column.height) + 16
        Item {
            id: column
            objectName: "column"
            x: 110
            y: Math.round((row.implicitHeight - column.height) / 2)
            width: Math.max(0, row.width - column.x)
            height: title.height + 4 + flow.height
            Text {
                id: title
                objectName: "name"
                width: column.width > 0 ? column.width : undefined
                text: scene.name
                font: Theme.titleMedium.font
                wrapMode: Text.Wrap
            }
            OptionChips {
                id: flow
                objectName: "chips"
                y: title.height + 4
                width: column.width
                chips: scene.chips
                theme: Theme
                font.family: Theme.bodySmall.font.family
                font.pixelSize: 12
            }
        }
    }
}
)qml";

struct Layout {
    int width;
    const char *name;
};

class ExerciseOptionFaceLayout : public ::testing::TestWithParam<Layout> {
protected:
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> scene;

    void SetUp() override
    {
        QString error;
        const QByteArray qml = QString::fromLatin1(kFaceScene).arg(GetParam().width).arg(QLatin1String(GetParam().name)).toUtf8();
        scene = makeScene(engine, qml, "exercise-option-face-scene", error);
        ASSERT_TRUE(scene) << error.toStdString();
    }
    template <typename T = QQuickItem> T *named(const char *name) const { return scene->findChild<T *>(name); }
};

TEST_P(ExerciseOptionFaceLayout, PlacesTheNameAndChipsAsTheTextsBesideAPreview)
{
    auto *face = named<ExerciseOptionFace>("face");
    auto *column = named("column");
    auto *name = named("name");
    auto *chips = named<OptionChips>("chips");
    ASSERT_TRUE(face && column && name && chips);
    EXPECT_EQ(face->implicitHeight(), named("row")->implicitHeight() + 1) << "the row and its divider";
    EXPECT_EQ(face->nameBox().topLeft(), column->position());
    EXPECT_EQ(face->nameBox().height(), name->height());
    QList<QRectF> expected = chips->pills();
    ASSERT_EQ(expected.size(), 4);
    for (QRectF &pill : expected)
        pill.translate(column->position() + chips->position());
    EXPECT_EQ(face->chipPills(), expected);
}

// All on one line; the chips over two lines; the name over several lines, taller than the preview; no width.
INSTANTIATE_TEST_SUITE_P(, ExerciseOptionFaceLayout,
                         testing::Values(Layout{1280, "Pull Up"}, Layout{420, "Pull Up"},
                                         Layout{260, "Assisted Neutral Grip Pull Up on the Rings with a Pause"},
                                         Layout{0, "Pull Up"}));

/// A chosen row with room kept for a button at its right, alone in a window.
constexpr const char *kShownScene = R"qml(
import QtQuick
import Movara.Shared
import Movara.AbilityConfigPage
Item {
    width: 400
    height: 120
    ExerciseOptionFace {
        objectName: "face"
        width: 400
        name: "Chin Up"
        chips: [{ text: "Bar", fill: "primaryAccent", opacity: 0.5 }]
        selected: true
        trailing: 60
        theme: Theme
    }
}
)qml";

class ExerciseOptionFaceShown : public ::testing::Test {
protected:
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> scene;
    ExerciseOptionFace *face = nullptr;

    void SetUp() override
    {
        QString error;
        scene = makeScene(engine, kShownScene, "exercise-option-face-shown", error);
        ASSERT_TRUE(scene) << error.toStdString();
        window.resize(400, 120);
        window.setColor(Qt::white);
        window.show();
        scene->setParentItem(window.contentItem());
        face = scene->findChild<ExerciseOptionFace *>("face");
        ASSERT_NE(face, nullptr);
    }
    void TearDown() override
    {
        if (scene)
            scene->setParentItem(nullptr);
    }
    QColor shownAt(int x, int y) { return window.grabWindow().pixelColor(x, y); }
};

TEST_F(ExerciseOptionFaceShown, PaintsTheChosenGroundAndTheDividerUnderTheButtonsRoom)
{
    auto *theme = face->theme();
    ASSERT_NE(theme, nullptr);
    const int middle = int(face->ground().center().y());
    EXPECT_EQ(shownAt(200, middle), theme->primaryAccentLight()) << "the chosen ground";
    EXPECT_EQ(shownAt(370, middle), QColor(Qt::white)) << "the button's room stays clear";
    EXPECT_EQ(shownAt(370, int(face->height()) - 1), theme->foreground()) << "the divider runs under it";
    face->setSelected(false);
    EXPECT_EQ(shownAt(200, middle), QColor(Qt::white)) << "no ground while not chosen";
}

TEST_F(ExerciseOptionFaceShown, TakesATapOnItsGroundAndSpace)
{
    QSignalSpy clicked(face, &ExerciseOptionFace::clicked);
    const int middle = int(face->ground().center().y());
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(200, middle));
    EXPECT_EQ(clicked.count(), 1);
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(370, middle));
    EXPECT_EQ(clicked.count(), 1) << "the button's room is not the row's";
    face->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(face->hasActiveFocus());
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 1);
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 2);
}

TEST_F(ExerciseOptionFaceShown, TellsAScreenReaderItsNameOnlyOnceOneRuns)
{
    for (QObject *child : face->children())
        EXPECT_STRNE(child->metaObject()->className(), "QQuickAccessibleAttached") << "no reader, no accessible object";
    QSignalSpy clicked(face, &ExerciseOptionFace::clicked);
    QAccessible::setActive(true);
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(face);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::Button);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Chin Up"));
    EXPECT_TRUE(read->state().focusable);
    face->setName(QStringLiteral("Pull Up"));
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Pull Up"));
    ASSERT_NE(read->actionInterface(), nullptr);
    read->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 1);
    QAccessible::setActive(false);
}

} // namespace
} // namespace movara
