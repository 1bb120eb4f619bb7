// A card's column of parts: the parts where a column layout put them, at once as they change, show, hide,
// come and go, and as the column changes its width.
#include "components/pages/ability-config-page/card-column.item.h"

#include "column-in-a-window.h"

#include <gtest/gtest.h>

#include <QQuickWindow>

#include <memory>

namespace movara {
namespace {

/// The same parts in the column and, beside it, in the column layout that a card stacked them with: a text
/// that wraps, a part that hides, parts that a Repeater makes, a narrow part and one that grows.
constexpr const char *kColumnBesideLayoutScene = R"qml(
import QtQuick
import QtQuick.Layouts
import Movara.AbilityConfigPage
Item {
    id: scene
    property bool shows: true
    property int lines: 2
    property real grown: 10.5
    property real narrowWidth: 120
    property real columnWidth: 300
    property string text: "A text that wraps at the width of its column, over several lines of a card"
    width: 700
    height: 700
    CardColumn {
        objectName: "column"
        width: scene.columnWidth
        spacing: 12
        narrowItems: [narrow]
        Text { objectName: "wrapping"; wrapMode: Text.Wrap; text: scene.text; font.pixelSize: 17 }
        Rectangle { objectName: "hiding"; visible: scene.shows; implicitHeight: 30.25 }
        Repeater {
            model: scene.lines
            delegate: Rectangle { required property int index; objectName: "line" + index; implicitHeight: 20 }
        }
        Rectangle { id: narrow; objectName: "narrow"; implicitWidth: scene.narrowWidth; implicitHeight: 40 }
        Item { objectName: "growing"; implicitHeight: scene.grown }
    }
    ColumnLayout {
        objectName: "reference"
        x: 350
        width: scene.columnWidth
        spacing: 12
        Text { objectName: "refwrapping"; Layout.fillWidth: true; wrapMode: Text.Wrap; text: scene.text; font.pixelSize: 17 }
        Rectangle { objectName: "refhiding"; Layout.fillWidth: true; visible: scene.shows; implicitHeight: 30.25 }
        Repeater {
            model: scene.lines
            delegate: Rectangle {
                required property int index
                objectName: "refline" + index
                Layout.fillWidth: true
                implicitHeight: 20
            }
        }
        Rectangle {
            objectName: "refnarrow"
            implicitWidth: scene.narrowWidth
            implicitHeight: 40
            Layout.preferredWidth: Math.min(implicitWidth, parent.width)
        }
        Item { objectName: "refgrowing"; Layout.fillWidth: true; implicitHeight: scene.grown }
    }
}
)qml";

class CardColumnBesideALayout : public ColumnInAWindow<CardColumn> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(show(kColumnBesideLayoutScene, "card-column-scene", {700, 700}));
        ASSERT_NE(reference, nullptr);
    }
    QStringList partNames() const
    {
        QStringList names = {"wrapping", "hiding", "narrow", "growing"};
        for (int i = 0; i < scene->property("lines").toInt(); ++i)
            names << QStringLiteral("line%1").arg(i);
        return names;
    }
    /// The column's height and its shown parts' boxes.
    QList<QRectF> placesIn(const QString &prefix) const
    {
        QList<QRectF> places = {QRectF(0, 0, 0, prefix.isEmpty() ? column->implicitHeight() : reference->implicitHeight())};
        for (const QString &name : partNames()) {
            const QQuickItem *placed = part(prefix + name);
            places << (placed && placed->isVisible() ? QRectF(placed->position(), placed->size()) : QRectF());
        }
        return places;
    }
    /// Every shown part's box in the column against its counterpart's in the layout once the layout has laid
    /// out, and the column's height; the column had them before the frame, or only its height where a
    /// Repeater moves a new part to its place after making it.
    void expectPlacedAsTheLayout(const char *when, bool placedAtOnce = true)
    {
        const QList<QRectF> atOnce = placesIn({});
        window.grabWindow();
        const QList<QRectF> placed = placesIn({});
        EXPECT_EQ(placed.front(), atOnce.front()) << when << ": the height held before the frame";
        if (placedAtOnce)
            EXPECT_EQ(placed, atOnce) << when << ": the column had laid out before the frame";
        EXPECT_EQ(placed, placesIn("ref")) << when;
    }
};

TEST_F(CardColumnBesideALayout, PlacesThePartsWhereTheLayoutDid)
{
    expectPlacedAsTheLayout("as made");
    EXPECT_GT(part("wrapping")->height(), 2 * 17) << "the text wraps at the column's width";
    EXPECT_EQ(part("narrow")->width(), 120);

    const struct {
        const char *property;
        QVariant value;
        bool placedAtOnce = true;
    } changes[] = {
        {"shows", false}, {"lines", 3, false}, {"grown", 33.5}, {"columnWidth", 180}, {"narrowWidth", 500},
        {"text", "Short"}, {"lines", 0}, {"shows", true},
    };
    // At once, before any frame: the list sizes its card from the height as the card is made.
    for (const auto &change : changes) {
        scene->setProperty(change.property, change.value);
        expectPlacedAsTheLayout(change.property, change.placedAtOnce);
    }
}

TEST_F(CardColumnBesideALayout, LaysOutWhatAHiddenColumnShowsAsItShows)
{
    column->setVisible(false);
    scene->setProperty("shows", false);
    scene->setProperty("grown", 21);
    column->setVisible(true);
    expectPlacedAsTheLayout("shown again");
}

} // namespace
} // namespace movara
