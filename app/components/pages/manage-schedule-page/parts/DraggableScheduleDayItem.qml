import QtQuick
import Movara.Shared

// The square tile of one schedule day: its colour, label and optional second line, the current-day border,
// and the remove badge while the pointer is over a removable day. A grid holds hundreds of tiles, so what
// only some of them show is made only where it shows.
Rectangle {
    id: root
    required property color fill
    property string label
    property string subtitle
    property bool isCurrentDay: false
    property bool hasEntry: true
    property bool removable: false
    property bool isDragging: false
    property bool faded: false
    property real currentDayBorder: 5
    /// A frame of its own in the text colour (the calendar's selected day); the current-day border wins.
    property real frame: 0

    signal remove()

    implicitWidth: 50
    implicitHeight: 50
    radius: 8
    color: root.faded ? Qt.rgba(root.fill.r, root.fill.g, root.fill.b, root.fill.a * 0.5) : root.fill
    border.width: root.isCurrentDay ? root.currentDayBorder : root.frame
    border.color: Theme.text

    Text {
        objectName: "dayLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: root.subtitle.length > 0 ? -6 : 0
        text: root.label
        font: Theme.labelMedium.font
        lineHeight: 1
        color: root.hasEntry ? Theme.colorForBackground(root.fill) : Theme.textAlphaForBackground(root.fill)
    }
    // The second line and the remove badge, made only for the tiles that have them.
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
                TapHandler { onTapped: root.remove() }
            }
        }
    }
}
