import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.ManageSchedulePage
import Movara.ProgramPage

// The schedule tab: the selector pills, then the chosen schedule in the schedule view; a tapped day opens its
// preview in a sheet.
Column {
    id: root
    objectName: "programScheduleView"
    required property ProgramPageViewModel model
    property real windowWidth: width
    spacing: Theme.spacing.m

    Row {
        spacing: Theme.spacing.s
        SelectorPill {
            objectName: "scheduleSelector"
            visible: root.model.showScheduleSelector
            text: root.model.scheduleLabel
            onClicked: sheet.open()
        }
        SelectorPill {
            objectName: "equipmentSelector"
            visible: root.model.showEquipmentSelector
            text: Texts.program.programPage.selectEquipment
            onClicked: equipmentSheet.open()
        }
    }

    Text {
        objectName: "scheduleNotFound"
        visible: root.model.scheduleNotFound
        width: root.width
        text: Texts.program.programPage.scheduleNotFound
        font: Theme.bodyMedium.font
        color: Theme.mutedText
        wrapMode: Text.Wrap
    }

    Loader {
        width: root.width
        active: root.model.hasCurrentSchedule && root.model.scheduleView !== null
        sourceComponent: ScheduleView {
            width: root.width
            model: root.model.scheduleView
            windowWidth: root.windowWidth
        }
    }

    ScheduleSelectionSheet {
        id: sheet
        model: root.model
    }
    EquipmentSelectionSheet {
        id: equipmentSheet
        model: root.model
    }
    AdaptiveSheet {
        id: dayPreview
        objectName: "programDayPreviewSheet"
        readonly property SelectedRoutinePreviewViewModel preview: root.model.preview
        bottomSheet: root.model.isBottomSheet(dayPreview.areaWidth)
        heightFactor: root.model.previewHeightFactor
        visible: dayPreview.preview !== null
        onClosed: root.model.closePreview()
        contentItem: Loader {
            active: dayPreview.preview !== null
            clip: true
            sourceComponent: SelectedRoutineSchedulePreview { model: dayPreview.preview }
        }
    }
}
