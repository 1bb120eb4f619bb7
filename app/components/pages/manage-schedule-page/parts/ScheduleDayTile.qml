import QtQuick
import Movara.Shared

// The square tile of one schedule day as a grid that cannot be edited shows it: its colour, its label and
// the current-day border. A year of days makes hundreds of them, so it holds nothing else.
Rectangle {
    id: root
    required property color fill
    property string label
    property bool isCurrentDay: false
    property bool hasEntry: true
    property bool faded: false
    property real currentDayBorder: 5
    /// A frame of its own in the text colour (the calendar's selected day); the current-day border wins.
    property real frame: 0
    /// How far the label sits above the centre, to make room for a second line.
    property real labelOffset: 0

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
        anchors.verticalCenterOffset: -root.labelOffset
        text: root.label
        font: Theme.labelMedium.font
        lineHeight: 1
        color: root.hasEntry ? Theme.colorForBackground(root.fill) : Theme.textAlphaForBackground(root.fill)
    }
}
