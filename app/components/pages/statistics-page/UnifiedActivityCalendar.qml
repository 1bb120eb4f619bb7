import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.StatisticsPage

// The calendar view of the activity timeline: the month with its days of activity circled, a progress strip
// while older history loads, the selected day's text and, when that day holds nothing, the empty line. The
// day's rows follow below it in the timeline's list.
Column {
    id: root
    required property UnifiedActivityCalendarViewModel calendar

    objectName: "activityCalendar"

    Item {
        objectName: "calendarHeader"
        width: root.width
        height: 48
        MaterialIcon {
            objectName: "calendarPrevious"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            name: "chevron_left"
            size: 28
            color: root.calendar.canGoBack ? Theme.text : Theme.faintText
            MouseArea { anchors.fill: parent; enabled: root.calendar.canGoBack; onClicked: root.calendar.previousMonth() }
        }
        Text {
            objectName: "calendarMonthTitle"
            anchors.centerIn: parent
            text: root.calendar.monthTitle
            font: Theme.titleMedium.font
            color: Theme.text
        }
        MaterialIcon {
            objectName: "calendarNext"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            name: "chevron_right"
            size: 28
            color: root.calendar.canGoForward ? Theme.text : Theme.faintText
            MouseArea { anchors.fill: parent; enabled: root.calendar.canGoForward; onClicked: root.calendar.nextMonth() }
        }
    }
    DayOfWeekRow {
        width: root.width
        locale: grid.locale
        delegate: Text {
            required property string shortName
            text: shortName
            horizontalAlignment: Text.AlignHCenter
            font: Theme.labelMedium.font
            color: Theme.mutedText
        }
    }
    MonthGrid {
        id: grid
        objectName: "calendarGrid"
        width: root.width
        // Six weeks of 40 pixel rows; without a height of its own the grid would lay its rows out in none.
        height: 6 * 40 + 5 * spacing
        month: root.calendar.month
        year: root.calendar.year
        spacing: 4
        delegate: Item {
            id: dayCell
            required property var model
            readonly property calendarDay look: root.calendar.cell(dayCell.model.year, dayCell.model.month + 1,
                                                                   dayCell.model.day, grid.year, grid.month + 1,
                                                                   root.calendar.revision)
            objectName: "calendarDay_" + dayCell.model.year + "-" + (dayCell.model.month + 1) + "-" + dayCell.model.day
            implicitHeight: 40
            DayCircle {
                anchors.centerIn: parent
                size: 36
                label: dayCell.look.label
                isFilled: dayCell.look.completed
                isToday: dayCell.look.today
                isSelected: dayCell.look.selected
                isOutsideRange: dayCell.look.outsideRange
            }
            MouseArea {
                anchors.fill: parent
                enabled: dayCell.look.enabled
                onClicked: root.calendar.tapDay(dayCell.model.year, dayCell.model.month + 1, dayCell.model.day)
            }
        }
    }
    Item {
        width: root.width
        height: 2
        ProgressBar {
            objectName: "calendarLoading"
            anchors.fill: parent
            visible: root.calendar.isLoading
            indeterminate: true
        }
    }
    Item { width: 1; height: 16 }
    Text {
        objectName: "calendarSelectedDate"
        leftPadding: 8
        bottomPadding: 8
        text: root.calendar.selectedDateText
        font: Theme.labelLarge.font
        color: Theme.text
    }
    Text {
        objectName: "calendarDayEmpty"
        visible: root.calendar.selectedDayEmpty
        width: root.width
        padding: 24
        text: Texts.app.profilePage.noActivitiesYet
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font: Theme.bodyMedium.font
        color: Theme.mutedText
    }
}
