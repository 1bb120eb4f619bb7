import QtQuick
import Movara.Shared

// A journey item with progressions: its name (tapping it opens the item's page) and a row per progression
// with its own progress (tapping a row opens that progression's page).
NodeCard {
    id: root
    required property var look

    signal headerTapped()
    signal rowTapped(int progression)

    objectName: "journeyProgressionsNode"

    Column {
        anchors.fill: parent
        spacing: 8
        Item {
            width: parent.width
            height: 28
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 16
                Text {
                    objectName: "journeyName"
                    width: root.width - 2 * root.padding - 16 - 20
                    text: root.look.name
                    font: Theme.titleSmall.font
                    color: Theme.text
                    elide: Text.ElideRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                }
                MaterialIcon { name: "school"; size: 20; color: Theme.textAlpha }
            }
            TapHandler { onTapped: root.headerTapped() }
        }
        Repeater {
            model: root.look.rows
            delegate: EvolutionNodeProgressionItem {
                id: nested
                required property var modelData
                required property int index
                objectName: "journeyProgressionRow"
                width: parent.width
                height: 80
                row: modelData
                TapHandler { onTapped: root.rowTapped(nested.index) }
            }
        }
    }
}
