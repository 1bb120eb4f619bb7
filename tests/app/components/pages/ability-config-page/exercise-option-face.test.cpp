// An exercise option painted as one row: its name and chips placed as the texts beside a preview they stand
// for, at every width; the chosen ground, the divider and the empty preview it paints; the taps and keys it
// takes; what it tells a screen reader, only once one runs; and its stand-in until it first shows in a list.
#include "components/pages/ability-config-page/exercise-option-face.item.h"

#include "components/pages/ability-config-page/exercise-option-rows.layout.h"
#include "components/pages/ability-config-page/option-chips.item.h"
#include "qml-scene.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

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

/// A scene of QML text shown in a window of its size on white.
class FaceInWindow : public ::testing::Test {
protected:
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> scene;

    void show(const QByteArray &qml, const QString &name)
    {
        QString error;
        scene = makeScene(engine, qml, name, error);
        ASSERT_TRUE(scene) << error.toStdString();
        window.resize(scene->size().toSize());
        window.setColor(Qt::white);
        window.show();
        scene->setParentItem(window.contentItem());
    }
    void TearDown() override
    {
        if (scene)
            scene->setParentItem(nullptr);
    }
    /// Looked up through the items, where a view's rows are found too.
    ExerciseOptionFace *face(const char *name) const { return faceIn(scene.get(), QLatin1String(name)); }
    static ExerciseOptionFace *faceIn(QQuickItem *item, QLatin1String name)
    {
        if (item->objectName() == name)
            return qobject_cast<ExerciseOptionFace *>(item);
        for (QQuickItem *child : item->childItems())
            if (ExerciseOptionFace *found = faceIn(child, name))
                return found;
        return nullptr;
    }
};

class ExerciseOptionFaceShown : public FaceInWindow {
protected:
    ExerciseOptionFace *face = nullptr;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(show(kShownScene, "exercise-option-face-shown"));
        face = FaceInWindow::face("face");
        ASSERT_NE(face, nullptr);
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

// The look the rows' stand-ins are decided in is the one the face lays out: a row said to take its preview's
// height takes it, and one said not to is taller.
TEST_P(ExerciseOptionFaceLayout, TakesItsPreviewsHeightWhereTheThemesLookSaysSo)
{
    auto *face = named<ExerciseOptionFace>("face");
    ASSERT_NE(face, nullptr);
    if (GetParam().width == 0)
        GTEST_SKIP() << "a row without a width is never told to stand in";
    SelectionOptionsListModel::Row row;
    row.name = face->name();
    row.chips = face->chips();
    const std::vector<SelectionOptionsListModel::Row> rows{row};
    const bool takes = rowsTakePreviewHeight(rows, GetParam().width - optionRow::kTextsLeft, optionRowLook(face->theme()));
    // Told with room to spare: a no may still fit, but the widest row of a short name must be a yes.
    if (GetParam().width >= 1280)
        EXPECT_TRUE(takes) << "the name and the chips each fit on a line";
    if (takes)
        EXPECT_EQ(face->implicitHeight(), 90 + 16 + 1);
    else
        EXPECT_GE(face->implicitHeight(), 90 + 16 + 1);
}

/// An option without a picture beside the picture's box it stands for, `%1` high, the box placed as the
/// face places its preview.
constexpr const char *kEmptyPreviewScene = R"qml(
import QtQuick
import Movara.Shared
import Movara.AbilityConfigPage
Item {
    width: 400
    height: 2 * %1
    ExerciseOptionFace {
        objectName: "face"
        width: 400
        name: "Chin Up"
        chips: []
        theme: Theme
    }
    Item {
        y: %1
        width: 400
        height: %1
        ConfigCardFrame {
            x: 8
            y: Math.round((parent.height - 1 - 90) / 2)
            width: 90
            height: 90
            MyCachedNetworkImage { anchors.fill: parent; url: "" }
        }
    }
}
)qml";

class ExerciseOptionFaceEmptyPreview : public FaceInWindow {};

TEST_F(ExerciseOptionFaceEmptyPreview, PaintsTheFrameAndSymbolOfAPictureThatHasNone)
{
    // The face's own height, as a row of one line of name and no chips takes the preview's.
    const int height = 90 + 16 + 1;
    ASSERT_NO_FATAL_FAILURE(show(QString::fromLatin1(kEmptyPreviewScene).arg(height).toUtf8(), "exercise-option-empty-preview"));
    auto *face = FaceInWindow::face("face");
    ASSERT_NE(face, nullptr);
    ASSERT_EQ(face->implicitHeight(), height);
    const QImage shown = window.grabWindow();
    const QRect preview = face->previewBox().toRect();
    EXPECT_EQ(preview, QRect(8, 8, 90, 90));
    int painted = 0;
    for (int y = preview.top(); y <= preview.bottom(); ++y)
        for (int x = preview.left(); x <= preview.right(); ++x) {
            const QRgb drawn = shown.pixel(x, y);
            const QRgb expected = shown.pixel(x, y + height);
            // Glyph and corner edges may differ by a step of rounding.
            const int apart = std::max({std::abs(qRed(drawn) - qRed(expected)), std::abs(qGreen(drawn) - qGreen(expected)),
                                        std::abs(qBlue(drawn) - qBlue(expected))});
            ASSERT_LE(apart, 2) << "at " << x << ", " << y;
            painted += drawn != qRgb(255, 255, 255);
        }
    EXPECT_GT(painted, 90 * 90 / 2) << "the frame is filled";
    const QColor symbol = shown.pixelColor(preview.center());
    EXPECT_NE(symbol, shown.pixelColor(preview.left() + 20, preview.top() + 20)) << "the symbol stands in its middle";
}

/// A list 300 high of one row 1000 high, a face near its top and one lower than the list is high, both
/// waiting until they first show, with a name that wraps over more lines than its preview is high.
constexpr const char *kWaitingScene = R"qml(
import QtQuick
import Movara.Shared
import Movara.AbilityConfigPage
ListView {
    width: 400
    height: 300
    model: 1
    delegate: Item {
        width: 400
        height: 1000
        Repeater {
            model: [20, 700]
            ExerciseOptionFace {
                required property int index
                required property int modelData
                objectName: "face" + index
                y: modelData
                width: 160
                madeWhenShown: true
                name: "Assisted Neutral Grip Pull Up on the Rings with a Pause"
                chips: [{ text: "Bar", fill: "primaryAccent", opacity: 0.5 }]
                selected: true
                theme: Theme
            }
        }
    }
}
)qml";

class ExerciseOptionFaceWaiting : public FaceInWindow {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(show(kWaitingScene, "exercise-option-face-waiting"));
        window.grabWindow();
    }
    void scrollTo(qreal y)
    {
        scene->setProperty("contentY", y);
        window.grabWindow();
    }
};

TEST_F(ExerciseOptionFaceWaiting, StandsInUnmadeUntilItFirstShows)
{
    ExerciseOptionFace *shown = face("face0");
    ExerciseOptionFace *low = face("face1");
    ASSERT_TRUE(shown && low);
    EXPECT_TRUE(shown->isBuilt());
    EXPECT_GT(shown->implicitHeight(), 90 + 16 + 1) << "made, it takes its wrapped name's height";
    EXPECT_FALSE(low->isBuilt());
    EXPECT_EQ(low->implicitHeight(), 90 + 16 + 1) << "a stand-in takes a preview row's height";
    EXPECT_FALSE(low->activeFocusOnTab()) << "and takes no keys";
    EXPECT_EQ(low->acceptedMouseButtons(), Qt::NoButton) << "nor taps";

    QSignalSpy built(low, &ExerciseOptionFace::builtChanged);
    scrollTo(600);
    EXPECT_EQ(built.count(), 1);
    EXPECT_TRUE(low->isBuilt());
    EXPECT_EQ(low->implicitHeight(), shown->implicitHeight());
    EXPECT_TRUE(low->activeFocusOnTab());
    const QImage picture = window.grabWindow();
    EXPECT_EQ(picture.pixelColor(104, int(low->y() - 600 + low->ground().center().y())), low->theme()->primaryAccentLight())
        << "made, it draws its ground (between its preview and its texts)";
}

TEST_F(ExerciseOptionFaceWaiting, IsMadeOnceItsBlankRowNoLongerHolds)
{
    ExerciseOptionFace *low = face("face1");
    ASSERT_NE(low, nullptr);
    ASSERT_FALSE(low->isBuilt());
    low->setStandsIn(false);
    window.grabWindow();
    EXPECT_TRUE(low->isBuilt());
}

} // namespace
} // namespace movara
