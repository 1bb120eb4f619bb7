import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.ContentCards
import Movara.ManageSchedulePage

// The month calendar of a running schedule: a swipe of months whose tiles show what was planned and done on
// each date, the skip-to-day card while that mode is on, and the sheets of a template day and of a date's
// workouts.
Column {
    id: root
    required property ScheduleCalendarViewModel model
    /// The day cards' host for the date's workout list.
    required property ProgramDayHost host
    readonly property real cellSize: root.width / 7

    objectName: "scheduleCalendar"
    spacing: 0

    // Made only in skip-to mode: most openings never show it.
    Loader {
        active: root.model.skipToMode
        visible: active
        width: root.width
        sourceComponent: Column {
            spacing: 0
            Rectangle {
                objectName: "calendarSkipCard"
                width: root.width
                height: skipRow.implicitHeight + 24
                radius: 12
                color: Theme.foreground
                RowLayout {
                    id: skipRow
                    anchors.fill: parent
                    anchors.margins: 12
                    Text {
                        Layout.fillWidth: true
                        text: Texts.program.clickDayToSkip
                        wrapMode: Text.Wrap
                        font: Theme.bodyMedium.font
                        color: Theme.text
                    }
                    TonalPillButton {
                        objectName: "calendarCancelSkip"
                        text: Texts.program.cancel
                        onClicked: root.model.cancelSkipToMode()
                    }
                }
            }
            Item { width: 1; height: 8 }
        }
    }

    Item {
        objectName: "calendarHeader"
        width: root.width
        height: 48
        MaterialIcon {
            objectName: "calendarPrevious"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            name: "chevron_left"
            size: 28
            color: root.model.monthIndex > 0 ? Theme.text : Theme.faintText
            TapHandler { onTapped: root.model.previousMonth() }
        }
        Text {
            objectName: "calendarMonthTitle"
            anchors.centerIn: parent
            text: root.model.monthTitle
            font: Theme.titleMedium.font
            color: Theme.text
        }
        MaterialIcon {
            objectName: "calendarNext"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            name: "chevron_right"
            size: 28
            color: root.model.monthIndex < root.model.monthCount - 1 ? Theme.text : Theme.faintText
            TapHandler { onTapped: root.model.nextMonth() }
        }
    }

    Row {
        objectName: "calendarWeekdays"
        // Sized with the calendar, not after its labels have been laid out a frame later.
        width: root.width
        height: 32
        Repeater {
            model: root.model.weekdayLabels
            delegate: Text {
                id: weekday
                required property string modelData
                width: root.cellSize
                height: 32
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: weekday.modelData
                font: Theme.labelMedium.font
                color: Theme.textAlpha
            }
        }
    }

    ListView {
        id: months
        objectName: "calendarMonths"
        width: root.width
        height: 6 * root.cellSize
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 0
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // Only the month on screen is made; a swipe makes the next one.
        cacheBuffer: 0
        model: root.model.monthCount
        currentIndex: root.model.monthIndex
        // Only a swipe shows another month: the view moves its current index by itself as well, while it
        // is laid out without a width, through narrower widths or its model changes, and the shown month must
        // not follow that. The view goes back to the title's month after such a move.
        onMovementEnded: root.model.showMonth(currentIndex)
        onCurrentIndexChanged: Qt.callLater(months.showModelsMonth)
        onWidthChanged: Qt.callLater(months.showModelsMonth)
        onCountChanged: Qt.callLater(months.showModelsMonth)
        function showModelsMonth() {
            if (months.moving || months.width <= 0 || months.currentIndex === root.model.monthIndex)
                return
            // The enforced range keeps the current month in view, so the current index is what places it; given
            // as the binding again, the arrows go on moving it.
            months.currentIndex = Qt.binding(() => root.model.monthIndex)
        }
        // The view makes month 0 before it moves to the current month: a page builds its grid only while it
        // is the current one or a swipe shows it, so an opening builds one grid, not two.
        delegate: Item {
            id: monthPage
            required property int index
            // The page's columns give the view its width only after it is made. A month never stands without a
            // width: months of none would all stand at one place, the view would make every one of them and
            // take the last as its current, and the first placement would show a month nobody asked for.
            width: Math.max(1, months.width)
            height: months.height
            Loader {
                anchors.fill: parent
                active: monthPage.ListView.isCurrentItem || months.moving
                sourceComponent: monthGrid
            }
            Component {
                id: monthGrid
                MonthGrid {
                    id: grid
                    readonly property var shown: root.model.monthAt(monthPage.index)
                    width: months.width
                    height: months.height
                    year: shown.year
                    month: shown.month
                    // 2 points of room around each tile.
                    spacing: 4
                    locale: Qt.locale(root.model.gridLocaleName)
                    // A date's tile has nothing to drag or remove: the plain tile, 42 times a month.
                    delegate: ScheduleDayTile {
                        id: dayCell
                        required property var model
                        readonly property scheduleCalendarDay look: root.model.cell(dayCell.model.year, dayCell.model.month + 1,
                                                                                   dayCell.model.day, grid.year, grid.month + 1,
                                                                                   root.model.revision)
                        objectName: "calendarDay_" + dayCell.model.year + "-" + (dayCell.model.month + 1) + "-" + dayCell.model.day
                        implicitWidth: root.cellSize
                        implicitHeight: root.cellSize
                        opacity: dayCell.look.enabled ? (dayCell.look.inMonth ? 1 : 0.6) : 0.3
                        fill: Theme[dayCell.look.color]
                        faded: dayCell.look.opacity < 1
                        label: dayCell.look.label
                        hasEntry: dayCell.look.hasEntry
                        isCurrentDay: dayCell.look.isToday
                        frame: dayCell.look.isSelected ? 3 : 0
                        TapHandler {
                            enabled: dayCell.look.enabled
                            onTapped: root.model.tapDay(dayCell.model.year, dayCell.model.month + 1, dayCell.model.day)
                        }
                    }
                }
            }
        }
    }

    // The sheets are made only while open.
    Loader {
        active: root.model.templateDayOpen
        sourceComponent: Item {
            AdaptiveSheet {
                objectName: "templateDaySheet"
                bottomSheet: root.model.isBottomSheet(areaWidth)
                heightFactor: 0.4
                visible: true
                onClosed: root.model.closeTemplateDay()
                contentItem: ColumnLayout {
                    spacing: 0
                    Rectangle {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.topMargin: 12
                        Layout.bottomMargin: 12
                        width: 40
                        height: 4
                        radius: 2
                        color: Theme.textAlpha
                    }
                    Text {
                        objectName: "templateDayDate"
                        Layout.leftMargin: 16
                        text: root.model.templateDayText
                        font.pixelSize: Theme.titleLarge.font.pixelSize
                        font.weight: 600
                        color: Theme.text
                    }
                    Item { Layout.fillHeight: true }
                    MaterialIcon { Layout.alignment: Qt.AlignHCenter; name: "calendar_today"; size: 48; color: Theme.textAlpha }
                    Text {
                        Layout.alignment: Qt.AlignHCenter
                        text: Texts.program.calendar.tbd
                        font.pixelSize: 24
                        font.weight: 700
                        color: Theme.text
                    }
                    Text {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: Texts.program.calendar.workoutDeterminedLater
                        color: Theme.textAlpha
                    }
                    Item { Layout.fillHeight: true }
                }
            }
        }
    }
    Loader {
        active: root.model.dayList !== null
        sourceComponent: Item {
            AdaptiveSheet {
                id: sheet
                objectName: "dayListSheet"
                readonly property WorkoutListContentViewModel list: root.model.dayList
                bottomSheet: root.model.isBottomSheet(areaWidth)
                heightFactor: 0.6
                visible: true
                onClosed: root.model.closeDayList()
                contentItem: WorkoutListContent { model: sheet.list; host: root.host }
            }
        }
    }
}
