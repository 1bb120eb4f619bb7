import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.ContentCards
import Movara.ManageSchedulePage

// "Full Schedule" with its edit and skip-to-day buttons over the program's calendar, and the divergence card
// below it while the days left the chosen weekdays.
ColumnLayout {
    id: root
    objectName: "programCalendarWidget"
    required property ProgramCalendarWidgetViewModel model
    required property ScheduleCalendarViewModel calendar
    required property ProgramDayHost host

    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 12
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        spacing: 4
        SectionHeading { Layout.fillWidth: true; title: Texts.program.fullSchedule }
        RoundButton {
            objectName: "reorderButton"
            flat: true
            contentItem: MaterialIcon { name: root.model.reorderMode ? "edit_off" : "edit"; size: 20; color: Theme.text }
            onClicked: root.model.toggleReorder()
        }
        RoundButton {
            objectName: "skipToDayButton"
            readonly property bool highlightedMode: root.model.skipToMode
            flat: !highlightedMode
            Material.background: highlightedMode ? Theme.primaryAccent : "transparent"
            contentItem: MaterialIcon {
                name: "fast_forward"
                size: 20
                color: parent.highlightedMode ? Theme.darkText : Theme.text
            }
            onClicked: root.model.toggleSkipTo()
        }
    }
    MyCard {
        objectName: "programCalendarCard"
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        Layout.bottomMargin: 12
        implicitHeight: calendarView.implicitHeight + 16
        ScheduleCalendar {
            id: calendarView
            objectName: "programCalendar"
            x: 8
            y: 8
            width: parent.width - 16
            model: root.calendar
            host: root.host
        }
    }
    ScheduleDivergentCard {
        visible: root.model.showDivergence
        Layout.fillWidth: true
        Layout.margins: 8
        model: root.model
    }
}
