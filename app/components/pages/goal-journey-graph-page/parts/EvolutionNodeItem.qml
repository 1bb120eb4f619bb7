import QtQuick
import Movara.Shared

// An exercise: a header with its name when it has progressions (tapping it opens the exercise's page) and a
// row for each progression, or one row for the exercise itself; outlined while the program trains it.
NodeCard {
    id: root
    required property var look

    signal headerTapped()

    objectName: "exerciseNode"
    border.width: root.look.current ? 2 : 0
    border.color: Theme.primaryAccent

    Column {
        anchors.fill: parent
        spacing: 8
        Item {
            objectName: "exerciseHeader"
            visible: root.look.hasHeader
            width: parent.width
            height: visible ? 28 : 0
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 16
                Text {
                    objectName: "headerName"
                    width: root.width - 2 * root.padding - 16 - 20
                    text: root.look.headerName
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
                required property var modelData
                objectName: "progressionRow"
                width: parent.width
                height: 80
                row: modelData
            }
        }
    }
}
