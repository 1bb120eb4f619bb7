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

    Item {
        x: root.padding
        y: root.padding
        width: root.innerWidth
        height: 28
        Text {
            objectName: "journeyName"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 16 - 20
            text: root.look.name
            font: Theme.titleSmall.font
            color: Theme.text
            elide: Text.ElideRight
        }
        NodeIcon { anchors { right: parent.right; verticalCenter: parent.verticalCenter } name: "school"; size: 20; color: Theme.textAlpha }
        TapHandler { onTapped: root.headerTapped() }
    }
    Repeater {
        model: root.look.rows
        delegate: EvolutionNodeProgressionItem {
            id: nested
            required property var modelData
            required property int index
            objectName: "journeyProgressionRow"
            x: root.padding
            y: root.padding + 28 + 8 + nested.index * (80 + 8)
            width: root.innerWidth
            height: 80
            row: modelData
            TapHandler { onTapped: root.rowTapped(nested.index) }
        }
    }
}
