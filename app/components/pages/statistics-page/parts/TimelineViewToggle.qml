import QtQuick
import Movara.Shared

// The two-segment switch between the timeline's list and its calendar; the segment in use is filled with
// the accent.
Rectangle {
    id: root
    required property bool isCalendar
    signal listChosen()
    signal calendarChosen()

    objectName: "timelineViewToggle"
    implicitWidth: 96
    implicitHeight: 40
    radius: 12
    color: Theme.foreground

    Row {
        anchors.fill: parent
        Repeater {
            model: [{ name: "view_list", calendar: false }, { name: "calendar_month", calendar: true }]
            delegate: Rectangle {
                id: segment
                required property var modelData
                readonly property bool current: segment.modelData.calendar === root.isCalendar
                objectName: segment.modelData.calendar ? "timelineCalendarSegment" : "timelineListSegment"
                width: root.width / 2
                height: root.height
                radius: root.radius
                color: segment.current ? Theme.primaryAccent : "transparent"
                // A shared painted symbol: the switch is made with every visit of the tab, and a text item
                // shapes the symbol's name each time.
                ListRowLeadingSymbol {
                    text: segment.modelData.name
                    size: 20
                    color: segment.current ? Theme.colorForBackground(Theme.primaryAccent) : Theme.text
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: segment.modelData.calendar ? root.calendarChosen() : root.listChosen()
                }
            }
        }
    }
}
