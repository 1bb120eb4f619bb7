import QtQuick
import Movara.ManageSchedulePage

// The sheet of the selected day of a schedule page: open while the page has a preview.
AdaptiveSheet {
    id: root
    objectName: "dayPreviewSheet"
    required property SchedulePageViewModel model
    readonly property SelectedRoutinePreviewViewModel preview: root.model.preview

    bottomSheet: root.model.isBottomSheet(root.areaWidth)
    heightFactor: root.model.previewHeightFactor
    visible: root.preview !== null
    onClosed: root.model.closePreview()

    contentItem: Loader {
        active: root.preview !== null
        clip: true
        sourceComponent: SelectedRoutineSchedulePreview { model: root.preview }
    }
}
