import QtQuick
import QtQuick.Controls
import Movara.Shared

// Seven equal square tiles, Monday first, at most 500 wide in all; a chosen day is filled with the accent.
Item {
    id: root
    required property var labels
    required property var chosen
    signal tapped(int day)

    readonly property real tileSize: Math.min(root.width, 500) / 7

    implicitHeight: root.tileSize

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        Repeater {
            model: root.labels
            delegate: AbstractButton {
                id: tile
                required property string modelData
                required property int index
                readonly property bool isChosen: root.chosen[tile.index] === true
                readonly property color fill: tile.isChosen ? Theme.primaryAccent : Theme.foreground
                objectName: "weekdayTile" + tile.index
                width: root.tileSize
                height: root.tileSize
                onClicked: root.tapped(tile.index)
                background: Rectangle {
                    color: tile.fill
                    border.width: 1
                    border.color: "white"
                    opacity: tile.hovered && !tile.isChosen ? 0.85 : 1
                }
                contentItem: Label {
                    text: tile.modelData
                    font: Theme.labelLarge.font
                    color: Theme.colorForBackground(tile.fill)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
