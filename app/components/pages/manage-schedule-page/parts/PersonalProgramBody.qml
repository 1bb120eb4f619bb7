import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.ContentCards
import Movara.ManageSchedulePage

// The personal program page's sections in their order, in two columns on wide windows and one column on
// small ones. The sections are built in later steps; until then each holds its place under its name, and
// the program content lists the program's days, whose cards open the day's preview.
ColumnLayout {
    id: root
    required property SchedulePageViewModel model
    required property bool horizontal
    required property real extraSpace

    readonly property string contentIssue: "Schedule pages III: the personal program page's content, status messages, hints and quick settings"
    readonly property string heatMapIssue: "Program volume heat map, ability exercise selection and the workout duration summary"

    width: parent ? parent.width : 0
    spacing: 0

    SchedulePlaceholder {
        objectName: "quickProgramSettings"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing.m
        name: "Quick program settings"
        detail: root.contentIssue
    }

    GridLayout {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing.m
        columns: root.horizontal ? 2 : 1
        columnSpacing: 24
        rowSpacing: 16
        flow: GridLayout.LeftToRight

        ColumnLayout {
            objectName: "programContent"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 1
            Layout.row: root.horizontal ? 0 : 1
            Layout.column: 0
            spacing: Theme.spacing.s
            ScheduleCalendar {
                objectName: "programCalendar"
                visible: root.model.showCalendar
                Layout.fillWidth: true
                model: root.model.calendar
                host: root.model.dayHost
            }
            SchedulePlaceholder {
                Layout.fillWidth: true
                name: "Program content: upcoming workouts and phase timeline"
                detail: root.contentIssue
            }
            Repeater {
                model: root.model.dayCards
                delegate: ProgramRoutineCard {
                    required property var modelData
                    Layout.fillWidth: true
                    routineId: modelData.routineId
                    entry: modelData.entry
                    host: root.model.dayHost
                    dateLabel: modelData.dateText
                }
            }
        }

        ColumnLayout {
            objectName: "programSide"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 1
            Layout.row: 0
            Layout.column: root.horizontal ? 1 : 0
            spacing: Theme.spacing.s
            SchedulePlaceholder { Layout.fillWidth: true; name: "More settings, improvement hints and status messages"; detail: root.contentIssue }
            SchedulePlaceholder { Layout.fillWidth: true; name: "Muscle-group heat map"; detail: root.heatMapIssue }
            SchedulePlaceholder { Layout.fillWidth: true; name: "Goal journeys, evolution categories, nutrition, explanation, FAQ and support"; detail: root.contentIssue }
        }
    }

    Item { Layout.preferredHeight: root.extraSpace; Layout.fillWidth: true }
}
