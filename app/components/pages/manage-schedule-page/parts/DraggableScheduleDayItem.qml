import QtQuick
import Movara.Shared

// The tile of one schedule day with what only some tiles show: an optional second line, and the remove
// badge while the pointer is over a removable day. Made only where those are made, each of them only for the
// tiles that have them.
ScheduleDayTile {
    id: root
    property string subtitle
    property bool removable: false
    property bool isDragging: false

    signal remove()

    labelOffset: root.subtitle.length > 0 ? 6 : 0

    Loader {
        anchors.fill: parent
        active: root.subtitle.length > 0 || root.removable
        sourceComponent: Item {
            Text {
                visible: root.subtitle.length > 0
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: 8
                text: root.subtitle
                font.pixelSize: 10
                color: Theme.textAlphaForBackground(root.fill)
            }
            HoverHandler { id: hover; enabled: root.removable }
            Rectangle {
                objectName: "removeBadge"
                visible: root.removable && hover.hovered && !root.isDragging
                width: 20
                height: 20
                radius: 10
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 2
                color: Theme.error
                MaterialIcon { anchors.centerIn: parent; name: "close"; size: 14; color: "white" }
                // Taken at the press, so that the grid's own tap handler does not open the day as well.
                TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: root.remove() }
            }
        }
    }
}
