import QtQuick
import Movara.Shared

// An exercise: a header with its name when it has progressions (tapping it opens the exercise's page) and a
// row for each progression, or one row for the exercise itself; outlined while the program trains it.
NodeCard {
    id: root
    required property var look
    readonly property real rowsY: root.padding + (root.look.hasHeader ? 28 + 8 : 0)

    signal headerTapped()

    objectName: "exerciseNode"
    borderWidth: root.look.current ? 2 : 0
    borderColor: Theme.primaryAccent

    // Most exercises have no progressions and so no header: it is made only for those that do.
    Loader {
        active: root.look.hasHeader
        x: root.padding
        y: root.padding
        width: root.innerWidth
        height: 28
        sourceComponent: header
    }
    Component {
        id: header
        Item {
            objectName: "exerciseHeader"
            Text {
                objectName: "headerName"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 16 - 20
                text: root.look.headerName
                font: Theme.titleSmall.font
                color: Theme.text
                elide: Text.ElideRight
            }
            NodeIcon { anchors { right: parent.right; verticalCenter: parent.verticalCenter } name: "school"; size: 20; color: Theme.textAlpha }
            TapHandler { onTapped: root.headerTapped() }
        }
    }
    Repeater {
        model: root.look.rows
        delegate: EvolutionNodeProgressionItem {
            required property var modelData
            required property int index
            objectName: "progressionRow"
            x: root.padding
            y: root.rowsY + index * (80 + 8)
            width: root.innerWidth
            height: 80
            row: modelData
        }
    }
}
