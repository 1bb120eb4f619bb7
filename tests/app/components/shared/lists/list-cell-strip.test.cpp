#include "components/shared/lists/list-cell-pills.h"
#include "components/shared/lists/list-cell-strip.item.h"
#include "components/shared/lists/list-cell-text.item.h"

#include "root/qml-registration.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace movara {
namespace {

/// A strip of three columns, the middle one hidden, whose cells count how often they are made and told, and
/// say whether they are the plain kind; %1 stands for more parts of the map cells.
constexpr const char *kStripScene = R"(
import QtQuick
import Movara.Shared
ListCellStrip {
    id: strip
    property int made: 0
    width: 400
    height: 50
    columns: [{ "visible": true, "share": 0.25 }, { "visible": false, "share": 0 }, { "visible": true, "share": 0.75 }]
    cells: ["Anna", "hidden", { "text": "Mobility", "subtitle": "Intake" }]
    cell: Component {
        Item {
            required property var cell
            readonly property bool plain: false
            property int told: 0
            onCellChanged: told++
            Component.onCompleted: strip.made++
            %1
        }
    }
    plainCell: Component {
        Item {
            required property var cell
            property bool emphasised: false
            readonly property bool plain: true
            property int told: 0
            onCellChanged: told++
            Component.onCompleted: strip.made++
        }
    }
}
)";

/// A map cell with a part only the rich cell draws (its pills).
QVariantMap richCell(const QString &text)
{
    return {{"text", text}, {"chips", QVariantList{QVariantMap{{"label", "Coach"}}}}};
}

class CellStrip : public ::testing::Test {
protected:
    QQmlEngine engine;
    std::unique_ptr<QObject> scene;
    ListCellStrip *strip = nullptr;

    void SetUp() override { ASSERT_NO_FATAL_FAILURE(load({})); }
    void load(const QString &mapCellParts)
    {
        loadScene(QString::fromUtf8(kStripScene).arg(mapCellParts).toUtf8(), "qrc:/strip-scene.qml");
    }
    /// Makes the strip of a scene in place of the one there is.
    void loadScene(const QByteArray &qml, const char *url)
    {
        registerQmlTypes();
        configureEngine(engine);
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(url));
        scene.reset(component.create());
        ASSERT_TRUE(scene) << component.errorString().toStdString();
        strip = qobject_cast<ListCellStrip *>(scene.get());
        ASSERT_NE(strip, nullptr);
    }
    QQuickItem *cell(int column) const { return strip->cellAt(column); }
    int told(int column) const { return cell(column)->property("told").toInt(); }
    int made() const { return strip->property("made").toInt(); }
    bool plain(int column) const { return cell(column)->property("plain").toBool(); }
    QRectF placeOf(int column) const
    {
        QQuickItem *item = cell(column);
        return {item->x(), item->y(), item->width(), item->height()};
    }
};

TEST_F(CellStrip, PlacesOneCellPerColumnByItsShareAndHidesTheHiddenOnes)
{
    ASSERT_EQ(made(), 3);
    EXPECT_EQ(cell(3), nullptr);
    EXPECT_EQ(cell(0)->parentItem(), strip);
    EXPECT_EQ(placeOf(0), QRectF(0, 0, 100, 50));
    EXPECT_FALSE(cell(1)->isVisible());
    EXPECT_EQ(placeOf(1).width(), 0);
    EXPECT_EQ(placeOf(2), QRectF(100, 0, 300, 50));
    EXPECT_EQ(cell(0)->property("cell").toString(), "Anna");
    EXPECT_EQ(cell(2)->property("cell").toMap().value("text").toString(), "Mobility");

    // The strip follows its own size.
    strip->setSize({800, 60});
    EXPECT_EQ(placeOf(0), QRectF(0, 0, 200, 60));
    EXPECT_EQ(placeOf(2), QRectF(200, 0, 600, 60));
}

TEST_F(CellStrip, TellsOnlyTheCellsWhoseValueChangedAndKeepsTheCells)
{
    const int before0 = told(0), before1 = told(1), before2 = told(2);
    strip->setCells({QStringLiteral("Anna"), QStringLiteral("hidden"), richCell("Goals")});
    EXPECT_EQ(told(0), before0);
    EXPECT_EQ(told(1), before1);
    EXPECT_EQ(told(2), before2 + 1);
    EXPECT_EQ(cell(2)->property("cell").toMap().value("text").toString(), "Goals");
    // A placeholder row shows empty texts in every cell, in the same cells, which its values fill again.
    strip->setBlank(true);
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(cell(column)->property("cell").toString(), "") << column;
    EXPECT_FALSE(plain(2));
    // The placeholder's own values, of other kinds, make no cells anew.
    strip->setCells({richCell("Anna"), QStringLiteral("hidden"), QStringLiteral("Goals")});
    EXPECT_EQ(made(), 3);
    EXPECT_TRUE(plain(0));
    strip->setCells({QStringLiteral("Anna"), QStringLiteral("hidden"), richCell("Goals")});
    strip->setBlank(false);
    EXPECT_EQ(cell(0)->property("cell").toString(), "Anna");
    EXPECT_EQ(cell(2)->property("cell").toMap().value("text").toString(), "Goals");
    EXPECT_EQ(made(), 3);
}

TEST_F(CellStrip, DrawsTextsWithThePlainCellAndRemakesOnlyACellWhoseValueChangesKind)
{
    EXPECT_TRUE(plain(0));
    EXPECT_TRUE(plain(1));
    EXPECT_FALSE(plain(2));
    // The map's column becomes a text (as a results row without a submitter), the first a map.
    strip->setCells({richCell("Anna"), QStringLiteral("hidden"), QStringLiteral("Goals")});
    EXPECT_EQ(made(), 5);
    EXPECT_FALSE(plain(0));
    EXPECT_TRUE(plain(2));
    EXPECT_EQ(cell(2)->property("cell").toString(), "Goals");
    // The new cells stand where the old ones stood.
    EXPECT_EQ(placeOf(0), QRectF(0, 0, 100, 50));
    EXPECT_EQ(placeOf(2), QRectF(100, 0, 300, 50));
    EXPECT_FALSE(cell(1)->isVisible());
    // Missing values are empty texts.
    strip->setCells({});
    EXPECT_TRUE(plain(0));
    EXPECT_EQ(cell(0)->property("cell").toString(), "");
    EXPECT_EQ(made(), 6);
}

TEST_F(CellStrip, MakesTheCellsAgainOnlyWhenTheNumberOfColumnsChanges)
{
    QQuickItem *first = cell(0);
    const QVariantList columns = strip->columns();
    // The list hands out equal columns on every change of its state.
    strip->setColumns(columns);
    EXPECT_EQ(made(), 3);
    // Other shares, as when a narrow layout hides columns: the same cells, placed anew.
    strip->setColumns({QVariantMap{{"visible", true}, {"share", 0.5}}, QVariantMap{{"visible", true}, {"share", 0.5}},
                       QVariantMap{{"visible", false}, {"share", 0.0}}});
    EXPECT_EQ(made(), 3);
    EXPECT_EQ(cell(0), first);
    EXPECT_TRUE(cell(1)->isVisible());
    EXPECT_FALSE(cell(2)->isVisible());
    EXPECT_EQ(placeOf(1), QRectF(200, 0, 200, 50));
    // Another number of columns: new cells, with the row's values.
    strip->setColumns({QVariantMap{{"visible", true}, {"share", 1.0}}});
    EXPECT_EQ(made(), 4);
    ASSERT_NE(cell(0), nullptr);
    EXPECT_EQ(cell(1), nullptr);
    EXPECT_EQ(cell(0)->property("cell").toString(), "Anna");
    EXPECT_EQ(placeOf(0), QRectF(0, 0, 400, 50));
}

TEST_F(CellStrip, DrawsAMapOfATextAloneWithThePlainCellInItsEmphasis)
{
    const QVariantMap name{{"text", "Anna"}, {"emphasised", true}, {"inline", true}, {"chips", QVariantList()}};
    // The first column stays the plain cell it was; only the third, a map with a subtitle before, is made anew.
    strip->setCells({name, QStringLiteral("hidden"), QStringLiteral("Goals")});
    EXPECT_EQ(made(), 4);
    ASSERT_TRUE(plain(0));
    EXPECT_EQ(cell(0)->property("cell"), QVariant(QStringLiteral("Anna")));
    EXPECT_TRUE(cell(0)->property("emphasised").toBool());
    // The same column as a bare text, and back: the same cell, told its text and emphasis.
    QQuickItem *first = cell(0);
    strip->setCells({QStringLiteral("Bob"), QStringLiteral("hidden"), QStringLiteral("Goals")});
    EXPECT_EQ(cell(0), first);
    EXPECT_EQ(cell(0)->property("cell").toString(), "Bob");
    EXPECT_FALSE(cell(0)->property("emphasised").toBool());
    strip->setCells({name, QStringLiteral("hidden"), QStringLiteral("Goals")});
    EXPECT_TRUE(cell(0)->property("emphasised").toBool());
    // A placeholder row's texts are empty and plain, and its own values bring the emphasis back.
    strip->setBlank(true);
    EXPECT_EQ(cell(0)->property("cell").toString(), "");
    EXPECT_FALSE(cell(0)->property("emphasised").toBool());
    strip->setBlank(false);
    EXPECT_EQ(cell(0)->property("cell").toString(), "Anna");
    EXPECT_TRUE(cell(0)->property("emphasised").toBool());
    // The name with a pill needs the rich cell.
    QVariantMap you = name;
    you.insert("chips", QVariantList{QVariantMap{{"label", "You"}}});
    strip->setCells({you, QStringLiteral("hidden"), QStringLiteral("Goals")});
    EXPECT_FALSE(plain(0));
    EXPECT_EQ(cell(0)->property("cell").toMap().value("chips").toList().size(), 1);
    EXPECT_EQ(made(), 5);
}

/// The strip's map cells hide themselves while blank, and note the value they have when they show again.
class HidingCellStrip : public CellStrip {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load(QStringLiteral(
            "property bool blank: false\n property var shownAgainWith\n onBlankChanged: if (!blank) shownAgainWith = cell")));
    }
    bool hidden(int column) const { return cell(column)->property("blank").toBool(); }
};

// A placeholder row hides the cells that can hide themselves and keeps their values, so that they keep
// the parts those values made; they show again only once they have the row's next value.
TEST_F(HidingCellStrip, KeepsTheValuesOfTheCellsThatHideThemselvesWhileBlank)
{
    const int told2 = told(2);
    strip->setBlank(true);
    EXPECT_TRUE(hidden(2));
    EXPECT_EQ(cell(2)->property("cell").toMap().value("text").toString(), "Mobility");
    // The plain cells cannot hide: they show empty texts.
    EXPECT_EQ(cell(0)->property("cell").toString(), "");
    // The placeholder's own values, of another kind, reach no hidden cell.
    strip->setCells({QStringLiteral("Loading"), QString(), QString()});
    EXPECT_EQ(told(2), told2);
    EXPECT_TRUE(hidden(2));
    strip->setCells({QStringLiteral("Bob"), QStringLiteral("hidden"), richCell("Goals")});
    strip->setBlank(false);
    EXPECT_FALSE(hidden(2));
    EXPECT_EQ(cell(2)->property("shownAgainWith").toMap().value("text").toString(), "Goals");
    EXPECT_EQ(cell(0)->property("cell").toString(), "Bob");
    EXPECT_EQ(made(), 3);
    // A reload to the same values shows the cell again without telling it its value anew.
    strip->setBlank(true);
    strip->setBlank(false);
    EXPECT_FALSE(hidden(2));
    EXPECT_EQ(told(2), told2 + 1);
    // A value of the other kind once the row is no longer blank still needs the other cell.
    strip->setCells({QStringLiteral("Bob"), QStringLiteral("hidden"), QStringLiteral("Goals")});
    EXPECT_TRUE(plain(2));
    EXPECT_EQ(made(), 4);
}

/// A strip of two columns, the first of `share`, over `cells`, whose rich and plain cells say their kind and
/// count how often they are made; `more` adds the strip's other cell components.
QByteArray twoColumnScene(const char *share, const char *cells, const char *more)
{
    return QStringLiteral(R"(
import QtQuick
import Movara.Shared
ListCellStrip {
    id: strip
    property int made: 0
    width: 400
    height: 50
    columns: [{ "visible": true, "share": %1 }, { "visible": true, "share": 1 - %1 }]
    cells: %2
    cell: Component { Item { required property var cell; readonly property string kind: "rich"; Component.onCompleted: strip.made++ } }
    plainCell: Component {
        Item {
            required property var cell
            property bool emphasised: false
            readonly property string kind: "plain"
            Component.onCompleted: strip.made++
        }
    }
    %3
}
)")
        .arg(QLatin1String(share), QLatin1String(cells), QLatin1String(more))
        .toUtf8();
}

/// A strip whose cells of a text and a second line are two-text cells of their own.
const QByteArray kSubtitledScene = twoColumnScene("0.5", R"([{ "text": "Mobility", "subtitle": "Anna - anna@example.com", "emphasised": true }, "01.05.2024"])", R"(
    subtitledCell: Component {
        Item {
            required property string cell
            property string subtitle
            property bool emphasised: false
            property bool blank: false
            readonly property string kind: "subtitled"
            property int told: 0
            onCellChanged: told++
            onSubtitleChanged: told++
            Component.onCompleted: strip.made++
        }
    })");

class SubtitledCellStrip : public CellStrip {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(loadScene(kSubtitledScene, "qrc:/subtitled-scene.qml")); }
    QString kind(int column) const { return cell(column)->property("kind").toString(); }
};

TEST_F(SubtitledCellStrip, DrawsATextWithASecondLineWithTheTwoTextCellAndTellsItOnlyWhatChanged)
{
    ASSERT_EQ(kind(0), "subtitled");
    EXPECT_EQ(kind(1), "plain");
    EXPECT_EQ(cell(0)->property("cell").toString(), "Mobility");
    EXPECT_EQ(cell(0)->property("subtitle").toString(), "Anna - anna@example.com");
    EXPECT_TRUE(cell(0)->property("emphasised").toBool());
    EXPECT_EQ(placeOf(0), QRectF(0, 0, 200, 50));
    // Another contact under the same title: the same cell, told its second line alone.
    QQuickItem *first = cell(0);
    const int told = cell(0)->property("told").toInt();
    strip->setCells({QVariantMap{{"text", "Mobility"}, {"subtitle", "Bob"}, {"emphasised", true}}, QStringLiteral("01.05.2024")});
    EXPECT_EQ(cell(0), first);
    EXPECT_EQ(cell(0)->property("subtitle").toString(), "Bob");
    EXPECT_EQ(cell(0)->property("told").toInt(), told + 1);
    // A placeholder row hides the cell and keeps its texts; the row's next value shows it again.
    strip->setBlank(true);
    EXPECT_TRUE(cell(0)->property("blank").toBool());
    EXPECT_EQ(cell(0)->property("subtitle").toString(), "Bob");
    strip->setCells({QVariantMap{{"text", "Goals"}, {"subtitle", "Mia"}}, QStringLiteral("02.05.2024")});
    strip->setBlank(false);
    EXPECT_FALSE(cell(0)->property("blank").toBool());
    EXPECT_EQ(cell(0)->property("cell").toString(), "Goals");
    EXPECT_EQ(cell(0)->property("subtitle").toString(), "Mia");
    EXPECT_FALSE(cell(0)->property("emphasised").toBool());
    EXPECT_EQ(made(), 2);
    // Without its second line the title is a plain text, with pills it needs the rich cell.
    strip->setCells({QVariantMap{{"text", "Goals"}}, QStringLiteral("02.05.2024")});
    EXPECT_EQ(kind(0), "plain");
    strip->setCells({QVariantMap{{"text", "Goals"}, {"subtitle", "Mia"}, {"chips", QVariantList{QVariantMap{{"label", "New"}}}}},
                     QStringLiteral("02.05.2024")});
    EXPECT_EQ(kind(0), "rich");
    EXPECT_EQ(made(), 4);
}

/// A strip with the owner's view of its "custom" cells, as high as its `tall` says.
const QByteArray kCustomScene = twoColumnScene("0.25", R"(["Mobility", { "custom": "submitter", "userId": "u1", "name": "Anna" }])", R"(
    customCell: Component {
        Item {
            property var cellData: ({})
            property bool tall: false
            readonly property string kind: "custom"
            implicitHeight: tall ? 40 : 28
            Component.onCompleted: strip.made++
        }
    })");

TEST_F(CellStrip, MakesTheOwnersViewOfACustomCellItselfCentredAtItsOwnHeight)
{
    ASSERT_NO_FATAL_FAILURE(loadScene(kCustomScene, "qrc:/custom-scene.qml"));
    const auto data = [this] { return cell(1)->property("cellData").toMap(); };
    ASSERT_EQ(cell(1)->property("kind").toString(), "custom");
    EXPECT_EQ(data().value("name").toString(), "Anna");
    EXPECT_EQ(placeOf(1), QRectF(100, 11, 300, 28));
    // It follows the height it wants.
    cell(1)->setProperty("tall", true);
    EXPECT_EQ(placeOf(1), QRectF(100, 5, 300, 40));
    // A placeholder row hides it with the value it has; the row's next value shows it again.
    strip->setBlank(true);
    EXPECT_FALSE(cell(1)->isVisible());
    strip->setCells({QStringLiteral("Loading"), QString()});
    EXPECT_EQ(data().value("name").toString(), "Anna");
    strip->setCells({QStringLiteral("Goals"), QVariantMap{{"custom", "submitter"}, {"userId", "u2"}, {"name", "Bob"}}});
    strip->setBlank(false);
    EXPECT_TRUE(cell(1)->isVisible());
    EXPECT_EQ(data().value("name").toString(), "Bob");
    EXPECT_EQ(made(), 2);
    // A row without a submitter has a text there.
    strip->setCells({QStringLiteral("Goals"), QString()});
    EXPECT_EQ(cell(1)->property("kind").toString(), "plain");
}

struct CellKindCase {
    const char *name;
    QVariant value;
    bool plain;
};

TEST(CellStripKinds, DrawsAsAPlainTextOnlyValuesWhoseOnlyDrawnPartIsTheirText)
{
    const QVariantList pill{QVariantMap{{"label", "Lead"}}};
    const CellKindCase cases[] = {
        {"nothing", QVariant(), true},
        {"a text", QStringLiteral("Anna"), true},
        {"a number", 42, true},
        {"an empty map", QVariantMap(), true},
        {"a text in bold", QVariantMap{{"text", "Anna"}, {"emphasised", true}}, true},
        {"no pills", QVariantMap{{"text", "Anna"}, {"inline", true}, {"chips", QVariantList()}}, true},
        {"an empty subtitle", QVariantMap{{"text", "Anna"}, {"subtitle", ""}}, true},
        {"one line", QVariantMap{{"text", "Anna"}, {"lines", 1}}, true},
        {"a subtitle", QVariantMap{{"text", "Goals"}, {"subtitle", "Mia Keller"}}, false},
        {"a pill", QVariantMap{{"text", "Anna"}, {"chips", pill}}, false},
        {"pills alone", QVariantMap{{"chips", pill}}, false},
        {"wrapped lines", QVariantMap{{"text", "A long note"}, {"lines", 2}}, false},
        {"the owner's view", QVariantMap{{"custom", "submitter"}, {"userId", "u1"}}, false},
        {"a list", QVariantList{QStringLiteral("Anna")}, false},
    };
    for (const CellKindCase &kind : cases)
        EXPECT_EQ(ListCellStrip::isPlainCellValue(kind.value), kind.plain) << kind.name;
    // Of the others, only a text with a second line and nothing more is drawn as two texts.
    for (const CellKindCase &kind : cases)
        EXPECT_EQ(ListCellStrip::isSubtitledCellValue(kind.value), std::string(kind.name) == "a subtitle") << kind.name;
    EXPECT_TRUE(ListCellStrip::isSubtitledCellValue(QVariantMap{{"text", "Goals"}, {"subtitle", "Mia"}, {"emphasised", true}}));
}

// In a window the row's bindings resize the strip several times while the row is made; the cells are placed
// once, by the next frame, where the last size puts them.
TEST_F(CellStrip, InAWindowPlacesItsCellsOnceByTheNextFrameAfterAnyNumberOfResizes)
{
    QQuickWindow window;
    window.resize(900, 100);
    window.show();
    strip->setParentItem(window.contentItem());
    window.grabWindow();
    ASSERT_EQ(placeOf(0), QRectF(0, 0, 100, 50));
    int resized = 0;
    QObject::connect(cell(0), &QQuickItem::widthChanged, [&resized] { ++resized; });
    for (const qreal width : {500.0, 620.0, 700.0, 800.0})
        strip->setWidth(width);
    strip->setHeight(60);
    window.grabWindow();
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(placeOf(0), QRectF(0, 0, 200, 60));
    EXPECT_FALSE(cell(1)->isVisible());
    EXPECT_EQ(placeOf(2), QRectF(200, 0, 600, 60));
    strip->setParentItem(nullptr);
}

// Asked to, the strip draws the plain texts and those with a second line itself: each such cell is a drawn
// text that says what it shows, kept across values and placeholders as a plain cell is; the other values keep
// their components' cells (pills too, where the strip is not asked to draw them).
TEST_F(CellStrip, DrawsPlainTextsItselfAndTheOtherValuesWithTheirComponents)
{
    QFont body;
    body.setPixelSize(14);
    QFont title = body;
    title.setBold(true);
    strip->setFont(body);
    strip->setEmphasisedFont(title);
    strip->setTextColor(Qt::blue);
    // Drawn where the renderer paints with a QPainter, as the tests' does: the strip is shown in a window.
    QQuickWindow window;
    strip->setParentItem(window.contentItem());
    const int before = made();
    strip->setPaintsTexts(true);
    EXPECT_EQ(made(), before) << "no cell is made from a component";
    auto *anna = qobject_cast<ListCellText *>(cell(0));
    ASSERT_NE(anna, nullptr);
    EXPECT_EQ(anna->objectName(), "cellText");
    EXPECT_EQ(anna->text(), "Anna");
    EXPECT_EQ(anna->font(), body);
    EXPECT_EQ(anna->color(), QColor(Qt::blue));
    EXPECT_EQ(placeOf(0), QRectF(0, 0, 100, 50));
    EXPECT_FALSE(cell(1)->isVisible());
    auto *mobility = qobject_cast<ListCellText *>(cell(2));
    ASSERT_NE(mobility, nullptr);
    EXPECT_EQ(mobility->text(), "Mobility");
    auto *intake = mobility->findChild<ListCellText *>(QStringLiteral("cellSubtitle"));
    ASSERT_NE(intake, nullptr);
    EXPECT_EQ(intake->text(), "Intake");
    // The two lines stand as one block, centred on the row.
    EXPECT_EQ(intake->y(), mobility->height());
    EXPECT_NEAR(mobility->y() * 2 + mobility->height() + intake->height(), 50, 0.001);

    // An emphasised text in the title's font, a number as its text, in the cells there are.
    strip->setCells({QVariantMap{{"text", "Anna"}, {"emphasised", true}}, 42, richCell("Goals")});
    EXPECT_EQ(cell(0), anna);
    EXPECT_EQ(anna->font(), title);
    EXPECT_EQ(cell(1)->property("text").toString(), "42");
    EXPECT_EQ(made(), before + 1) << "the map with pills is made from the component";
    EXPECT_FALSE(plain(2));
    // A placeholder shows nothing in the same cells; the row's values come back into them.
    strip->setBlank(true);
    EXPECT_EQ(anna->text(), "");
    EXPECT_EQ(anna->font(), body);
    strip->setBlank(false);
    EXPECT_EQ(cell(0), anna);
    EXPECT_EQ(anna->text(), "Anna");
    // A text turning into a map with more is drawn by the component's cell, and back.
    strip->setCells({richCell("Anna"), 42, QStringLiteral("Goals")});
    EXPECT_EQ(qobject_cast<ListCellText *>(cell(0)), nullptr);
    EXPECT_FALSE(plain(0));
    ASSERT_NE(qobject_cast<ListCellText *>(cell(2)), nullptr);
    EXPECT_EQ(cell(2)->property("text").toString(), "Goals");
    // Not asked to any more, the plain cell draws the texts again.
    strip->setPaintsTexts(false);
    EXPECT_TRUE(plain(2));
    EXPECT_EQ(cell(2)->property("cell").toString(), "Goals");
    strip->setParentItem(nullptr);
}

// A drawn text is cut at the right to its cell's width with an ellipsis, as a text item elides, and whole
// again once the cell is wide enough.
TEST(ListCellTextLayout, ElidesToItsWidthAndSaysSo)
{
    QFont font;
    font.setPixelSize(14);
    ListCellText text;
    text.setFont(font);
    text.setText(QStringLiteral("anna.berg@example.com"));
    text.setSize({1000, 50});
    ASSERT_FALSE(text.glyphRuns().isEmpty());
    EXPECT_FALSE(text.isTruncated());
    qsizetype whole = 0;
    for (const QGlyphRun &run : text.glyphRuns())
        whole += run.glyphIndexes().size();
    EXPECT_EQ(whole, text.text().size());
    const qreal natural = text.glyphRuns().constFirst().boundingRect().width();
    // The line is centred on the cell's height.
    EXPECT_NEAR(text.lineTop() * 2 + QFontMetricsF(font).height(), 50, 1);

    text.setWidth(natural / 2);
    EXPECT_TRUE(text.isTruncated());
    qsizetype cut = 0;
    qreal right = 0;
    for (const QGlyphRun &run : text.glyphRuns()) {
        cut += run.glyphIndexes().size();
        right = std::max(right, run.boundingRect().right());
    }
    EXPECT_LT(cut, whole);
    EXPECT_GT(cut, 1) << "half the width holds more than the ellipsis";
    EXPECT_LE(right, natural / 2 + 0.5) << "the cut text and its ellipsis fit the width";

    // Too narrow for even the ellipsis, it shows nothing.
    text.setWidth(1);
    EXPECT_TRUE(text.glyphRuns().isEmpty());
    text.setWidth(1000);
    EXPECT_FALSE(text.isTruncated());

    // Measured without a width and then given its natural one, as a row sizes a pill's label, it stays whole;
    // a centred line follows a new height.
    text.setSize({0, 0});
    const qreal measured = text.naturalWidth();
    text.setSize({measured, 30});
    EXPECT_FALSE(text.isTruncated());
    qsizetype shown = 0;
    for (const QGlyphRun &run : text.glyphRuns())
        shown += run.glyphIndexes().size();
    EXPECT_EQ(shown, whole);
    EXPECT_NEAR(text.lineTop() * 2 + QFontMetricsF(font).height(), 30, 1);
    text.setWidth(measured - 1);
    EXPECT_TRUE(text.isTruncated()) << "a pixel short of its natural width, it is cut";
}

// Cells showing one text lay it out in their own font: the same glyphs for the same font, wider and taller in
// a larger one, each cut or whole at its own width.
TEST(ListCellTextLayout, LaysOutATextInEachCellsOwnFont)
{
    const QString status = QStringLiteral("Private (No clients assigned)");
    QFont small;
    small.setPixelSize(12);
    QFont large = small;
    large.setPixelSize(24);
    ListCellText first;
    ListCellText larger;
    ListCellText again;
    for (auto [text, font] : {std::pair{&first, small}, std::pair{&larger, large}, std::pair{&again, small}}) {
        text->setFont(font);
        text->setText(status);
    }
    const qreal natural = first.naturalWidth();
    ASSERT_GT(natural, 0);
    EXPECT_NEAR(larger.naturalWidth(), natural * 2, natural * 0.1);
    EXPECT_GT(larger.textHeight(), first.textHeight());
    EXPECT_EQ(again.naturalWidth(), natural);
    ASSERT_EQ(again.glyphRuns().size(), first.glyphRuns().size());
    EXPECT_EQ(again.glyphRuns().constFirst().glyphIndexes(), first.glyphRuns().constFirst().glyphIndexes());
    EXPECT_EQ(again.glyphRuns().constFirst().positions(), first.glyphRuns().constFirst().positions());

    again.setWidth(natural / 2);
    first.setWidth(natural + 1);
    EXPECT_TRUE(again.isTruncated());
    EXPECT_FALSE(first.isTruncated());
    EXPECT_LT(again.glyphRuns().constFirst().glyphIndexes().size(), first.glyphRuns().constFirst().glyphIndexes().size());
}

// Cells of one text, as a table shows in row after row, are each laid out in their own font and cut to their
// own width, however many cells showed the text before.
TEST(ListCellTextLayout, CellsOfOneTextAreLaidOutInTheirOwnFontAndWidth)
{
    const QString availability = QStringLiteral("Private (No clients assigned)");
    QFont small;
    small.setPixelSize(14);
    QFont large = small;
    large.setPixelSize(20);
    const auto cellOf = [&](const QFont &font, qreal width) {
        auto text = std::make_unique<ListCellText>();
        text->setFont(font);
        text->setText(availability);
        text->setSize({width, 50});
        return text;
    };
    const auto glyphCount = [](ListCellText &text) {
        qsizetype count = 0;
        for (const QGlyphRun &run : text.glyphRuns())
            count += run.glyphIndexes().size();
        return count;
    };
    const auto first = cellOf(small, 1000);
    EXPECT_FALSE(first->isTruncated());
    EXPECT_EQ(glyphCount(*first), availability.size());
    const auto larger = cellOf(large, 1000);
    EXPECT_GT(larger->naturalWidth(), first->naturalWidth() * 1.3);
    EXPECT_GT(larger->textHeight(), first->textHeight());
    const auto narrow = cellOf(small, first->naturalWidth() / 2);
    EXPECT_TRUE(narrow->isTruncated());
    EXPECT_LT(glyphCount(*narrow), availability.size());
    const auto again = cellOf(small, 1000);
    EXPECT_EQ(again->glyphRuns(), first->glyphRuns());
    EXPECT_EQ(again->naturalWidth(), first->naturalWidth());
    narrow->setWidth(1000);
    EXPECT_FALSE(narrow->isTruncated());
    EXPECT_EQ(glyphCount(*narrow), availability.size());
}

/// Pills flowed as a flow of items lays them out, 4 pixels between them.
struct FlowCase {
    const char *name;
    std::vector<QSizeF> pills;
    std::optional<qreal> wrapAt;
    std::vector<QPointF> at;
    QSizeF size;
};

class PillFlow : public testing::TestWithParam<FlowCase> {};

TEST_P(PillFlow, PlacesEachPillAfterTheOneBeforeOrOnANewLine)
{
    const FlowCase &c = GetParam();
    const PillsFlow flow = flowPills(c.pills, 4, c.wrapAt);
    EXPECT_EQ(flow.at, c.at);
    EXPECT_EQ(flow.size, c.size);
}

INSTANTIATE_TEST_SUITE_P(
    , PillFlow,
    testing::Values(FlowCase{"none", {}, 100, {}, QSizeF(0, 0)},
                    FlowCase{"oneLineWithoutAWidth", {{30.5, 20}, {40, 20}, {50, 20}}, std::nullopt,
                             {{0, 0}, {34.5, 0}, {78.5, 0}}, QSizeF(128.5, 20)},
                    FlowCase{"fitsExactly", {{30, 20}, {30, 20}}, 64, {{0, 0}, {34, 0}}, QSizeF(64, 20)},
                    // A line is as high as its tallest pill, the next one under it.
                    FlowCase{"wrapsUnderTheTallest", {{30, 20}, {30, 24}, {30, 20}}, 64, {{0, 0}, {34, 0}, {0, 28}},
                             QSizeF(64, 48)},
                    FlowCase{"aWidePillStaysFirstOnItsLine", {{80, 20}, {10, 20}}, 50, {{0, 0}, {0, 24}}, QSizeF(80, 44)}),
    [](const testing::TestParamInfo<FlowCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace movara
