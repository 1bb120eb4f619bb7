import QtQuick
import Movara.Shared

// The square tile of one schedule day: its colour, label and optional second line, the current-day border,
// and the remove badge while the pointer is over a removable day.
Item {
    id: root
    required property color color
    required property string label
    property string subtitle
    property bool isCurrentDay: false
    property bool hasEntry: true
    property bool removable: false
    property bool isDragging: false
    property bool faded: false
    property real radius: 8
    property real currentDayBorder: 5

    signal remove()

    implicitWidth: 50
    implicitHeight: 50

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.color
        opacity: root.faded ? 0.5 : 1
        border.width: root.isCurrentDay ? root.currentDayBorder : 0
        border.color: Theme.text
    }
    Column {
        anchors.centerIn: parent
        Text {
            objectName: "dayLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.label
            font: Theme.labelMedium.font
            lineHeight: 1
            color: root.hasEntry ? Theme.colorForBackground(root.color) : Theme.textAlphaForBackground(root.color)
        }
        Text {
            visible: root.subtitle.length > 0
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.subtitle
            font.pixelSize: 10
            color: Theme.textAlphaForBackground(root.color)
        }
    }
    HoverHandler { id: hover }
    Rectangle {
        objectName: "removeBadge"
        visible: hover.hovered && !root.isDragging && root.removable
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
