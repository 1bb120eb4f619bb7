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
    // How much of the page's bottom its bar covers: a section that would show only under it is not made yet.
    property real coveredBottom: 0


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
            // What shows only in a state of the program is made only while it is in it.
            Loader {
                active: root.model.calendarWidget.reorderMode
                visible: active
                Layout.fillWidth: true
                sourceComponent: EditTemplateInfoCard {
                    explanation: Texts.program.editSchedulePage.manualReorderExplanation
                    onDone: root.model.calendarWidget.finishReorder()
                }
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
            OnDemandSection {
                coveredBottom: root.coveredBottom
                objectName: "calendarSection"
                visible: !root.model.calendarWidget.reorderMode && root.model.showCalendar
                Layout.fillWidth: true
                estimatedHeight: 520
                sourceComponent: ProgramCalendarWidget {
                    model: root.model.calendarWidget
                    calendar: root.model.calendar
                    host: root.model.dayHost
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
            // Beside the taller content the grid would stretch this row; the part below takes that height.
            Layout.maximumHeight: root.horizontal ? implicitHeight : Number.POSITIVE_INFINITY
            spacing: Theme.spacing.s
            MoreProgramSettings { Layout.fillWidth: true; model: root.model.personalProgram }
            Loader {
                active: root.model.personalProgram.showHints
                visible: active
                Layout.fillWidth: true
                sourceComponent: ProgramImprovementHintsTile {
                    model: root.model.personalProgram
                    onOpened: hintsSheet.open()
                }
            }
            Loader {
                active: root.model.personalProgram.showEvolutionPrompts && !root.model.personalProgram.fulfilledEvolutions.isEmpty
                visible: active
                Layout.fillWidth: true
                sourceComponent: FulfilledExerciseEvolutionsListNew {
                    objectName: "fulfilledEvolutionPrompts"
                    model: root.model.personalProgram.fulfilledEvolutions
                    leftSpacing: 8
                    topSpacing: 8
                    rightSpacing: 8
                    bottomSpacing: 8
                }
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
            // Below the first screen on most windows: each is made as the user scrolls near it.
            OnDemandSection {
                coveredBottom: root.coveredBottom
                objectName: "muscleGroupHeatmapSection"
                visible: root.model.muscleGroupHeatmap.hasVolume
                Layout.fillWidth: true
                estimatedHeight: 760
                sourceComponent: PersonalProgramMuscleGroupHeatmapComponent {
                    objectName: "muscleGroupHeatmap"
                    model: root.model.muscleGroupHeatmap
                    responsiveCorners: true
                    // The two columns share the width equally.
                    availableWidth: root.horizontal ? (root.width - grid.columnSpacing) / 2 : root.width
                }
            }
            OnDemandSection {
                coveredBottom: root.coveredBottom
                objectName: "explanationSection"
                visible: root.model.personalProgram.explanationItems.length > 0
                Layout.fillWidth: true
                estimatedHeight: 60 * root.model.personalProgram.explanationItems.length
                sourceComponent: ScheduleExplanation { model: root.model.personalProgram }
            }
            OnDemandSection {
                coveredBottom: root.coveredBottom
                objectName: "journeySection"
                Layout.fillWidth: true
                estimatedHeight: 600
                sourceComponent: ProgramJourneySections { model: root.model.personalProgram.journeySections }
            }
            OnDemandSection {
                coveredBottom: root.coveredBottom
                objectName: "nutritionSection"
                visible: root.model.personalProgram.showNutrition
                Layout.fillWidth: true
                estimatedHeight: 200
                sourceComponent: NutritionProgramPreview {
                    questionnaire: root.model.personalProgram.nutritionQuestionnaire
                    onEditRequested: root.model.personalProgram.openNutrition(true)
                    onDetailsRequested: root.model.personalProgram.openNutrition(false)
                }
            }
            OnDemandSection {
                coveredBottom: root.coveredBottom
                objectName: "supportSection"
                Layout.fillWidth: true
                estimatedHeight: 80
                sourceComponent: SupportEntryCard { onClicked: root.model.personalProgram.openSupport() }
            }
            OnDemandSection {
                coveredBottom: root.coveredBottom
                objectName: "faqSection"
                Layout.fillWidth: true
                estimatedHeight: 500
                sourceComponent: PersonalProgramFaqSection {}
            }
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
