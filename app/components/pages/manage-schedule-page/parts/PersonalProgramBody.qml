import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Movara.Shared
import Movara.Texts
import Movara.ContentCards
import Movara.ManageSchedulePage
import Movara.NutritionPage

// The personal program page's sections in their order, in two columns on wide windows and one column on
// small ones: the settings, hints and status messages, the program content, then what explains and supports it. Sections that other issues
// build hold their place under their name.
ColumnLayout {
    id: root
    required property SchedulePageViewModel model
    required property bool horizontal
    required property real extraSpace


    width: parent ? parent.width : 0
    spacing: 0

    QuickProgramSettings {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing.m
        Layout.leftMargin: Theme.spacing.s
        model: root.model.personalProgram
    }

    GridLayout {
        id: grid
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
            Layout.rowSpan: root.horizontal ? 2 : 1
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
            EditTemplateInfoCard {
                visible: root.model.calendarWidget.reorderMode
                Layout.fillWidth: true
                explanation: Texts.program.editSchedulePage.manualReorderExplanation
                onDone: root.model.calendarWidget.finishReorder()
            }
            // The reorder stands in the calendar's place only while it is on: made then, not with the page.
            Loader {
                active: root.model.calendarWidget.reorderMode
                visible: active
                Layout.fillWidth: true
                sourceComponent: ScheduleView {
                    objectName: "reorderSchedule"
                    model: root.model.scheduleView
                    windowWidth: root.Window.width
                }
            }
            ProgramCalendarWidget {
                visible: !root.model.calendarWidget.reorderMode && root.model.showCalendar
                Layout.fillWidth: true
                model: root.model.calendarWidget
                calendar: root.model.calendar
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
            // Beside the taller content the grid would stretch this row; the part below takes that height.
            Layout.maximumHeight: root.horizontal ? implicitHeight : Number.POSITIVE_INFINITY
            spacing: Theme.spacing.s
            MoreProgramSettings { Layout.fillWidth: true; model: root.model.personalProgram }
            ProgramImprovementHintsTile {
                visible: root.model.personalProgram.showHints
                Layout.fillWidth: true
                model: root.model.personalProgram
                onOpened: hintsSheet.open()
            }
            FulfilledExerciseEvolutionsListNew {
                objectName: "fulfilledEvolutionPrompts"
                visible: root.model.personalProgram.showEvolutionPrompts && !root.model.personalProgram.fulfilledEvolutions.isEmpty
                Layout.fillWidth: true
                model: root.model.personalProgram.fulfilledEvolutions
                leftSpacing: 8
                topSpacing: 8
                rightSpacing: 8
                bottomSpacing: 8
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
        }

        // What explains and supports the program: beside the content on wide windows, after it on small ones.
        ColumnLayout {
            objectName: "programSideBelow"
            Layout.fillWidth: true
            Layout.fillHeight: root.horizontal
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 1
            Layout.row: root.horizontal ? 1 : 2
            Layout.column: root.horizontal ? 1 : 0
            spacing: Theme.spacing.s
            PersonalProgramMuscleGroupHeatmapComponent {
                objectName: "muscleGroupHeatmap"
                Layout.fillWidth: true
                model: root.model.muscleGroupHeatmap
                responsiveCorners: true
                // The two columns share the width equally.
                availableWidth: root.horizontal ? (root.width - grid.columnSpacing) / 2 : root.width
            }
            ScheduleExplanation { Layout.fillWidth: true; model: root.model.personalProgram }
            ProgramJourneySections {
                Layout.fillWidth: true
                // A nested layout fills the height by default and would open a gap above the cards below.
                Layout.fillHeight: false
                model: root.model.personalProgram.journeySections
            }
            NutritionProgramPreview {
                visible: root.model.personalProgram.showNutrition
                Layout.fillWidth: true
                questionnaire: root.model.personalProgram.nutritionQuestionnaire
                onEditRequested: root.model.personalProgram.openNutrition(true)
                onDetailsRequested: root.model.personalProgram.openNutrition(false)
            }
            SupportEntryCard {
                Layout.fillWidth: true
                onClicked: root.model.personalProgram.openSupport()
            }
            PersonalProgramFaqSection { Layout.fillWidth: true }
            Item { Layout.fillHeight: true }
        }
    }

    Item { Layout.preferredHeight: root.extraSpace; Layout.fillWidth: true }

    SheetOnDemand {
        id: hintsSheet
        sheet: Qt.resolvedUrl("ProgramImprovementHintsSheet.qml")
        sheetProperties: ({ model: root.model.personalProgram })
    }
}
