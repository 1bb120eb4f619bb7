import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.ContentCards
import Movara.ManageSchedulePage
import Movara.NutritionPage

// The personal program page's sections in their order, in two columns on wide windows and one column on
// small ones: the improvement hints, the status messages and the program content. Sections that later steps
// build hold their place under their name.
ColumnLayout {
    id: root
    required property SchedulePageViewModel model
    required property bool horizontal
    required property real extraSpace

    readonly property string contentIssue: "Schedule pages III: the personal program page's content, status messages, hints and quick settings"
    readonly property string evolutionsIssue: "The routine page's last views: ability and warm-up previews, evolution previews, fulfilled evolutions and adjustment options"

    width: parent ? parent.width : 0
    spacing: 0

    QuickProgramSettings {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing.m
        Layout.leftMargin: Theme.spacing.s
        model: root.model.personalProgram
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
            UpcomingRoutinesList {
                Layout.fillWidth: true
                model: root.model.personalProgram
                host: root.model.dayHost
            }
            SchedulePhasesPreview {
                Layout.fillWidth: true
                model: root.model.personalProgram
            }
            ScheduleCalendar {
                objectName: "programCalendar"
                visible: root.model.showCalendar
                Layout.fillWidth: true
                model: root.model.calendar
                host: root.model.dayHost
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
            SchedulePlaceholder { Layout.fillWidth: true; name: "More settings"; detail: root.contentIssue }
            ProgramImprovementHintsTile {
                visible: root.model.personalProgram.showHints
                Layout.fillWidth: true
                model: root.model.personalProgram
                onOpened: hintsSheet.open()
            }
            SchedulePlaceholder {
                objectName: "fulfilledEvolutionPrompts"
                visible: root.model.personalProgram.showEvolutionPrompts
                Layout.fillWidth: true
                name: "Available program updates"
                detail: root.evolutionsIssue
            }
            Repeater {
                objectName: "statusMessages"
                model: root.model.personalProgram.statusMessages
                delegate: StatusMessageCard {
                    required property var modelData
                    Layout.fillWidth: true
                    message: modelData
                    onActionClicked: secondary => root.model.personalProgram.messageAction(modelData.key, secondary)
                }
            }
            Item { Layout.preferredHeight: 16; Layout.fillWidth: true }
            PersonalProgramMuscleGroupHeatmapComponent {
                objectName: "muscleGroupHeatmap"
                Layout.fillWidth: true
                model: root.model.muscleGroupHeatmap
                responsiveCorners: true
            }
            SchedulePlaceholder { Layout.fillWidth: true; name: "Schedule explanation, goal journeys and evolution categories"; detail: root.contentIssue }
            NutritionProgramPreview {
                visible: root.model.personalProgram.showNutrition
                Layout.fillWidth: true
                questionnaire: root.model.personalProgram.nutritionQuestionnaire
                onEditRequested: root.model.personalProgram.openNutrition(true)
                onDetailsRequested: root.model.personalProgram.openNutrition(false)
            }
            SchedulePlaceholder { Layout.fillWidth: true; name: "Support and FAQ"; detail: root.contentIssue }
        }
    }

    Item { Layout.preferredHeight: root.extraSpace; Layout.fillWidth: true }

    ProgramImprovementHintsSheet { id: hintsSheet; model: root.model.personalProgram }
}
