import QtQuick
import Movara.ManageSchedulePage

// The sheet of the selected day of a schedule page: made while the page has a preview, not with the page,
// which most visits never ask for.
Loader {
    id: root
    required property SchedulePageViewModel model

    active: root.model.preview !== null
    sourceComponent: AdaptiveSheet {
        id: sheet
        objectName: "dayPreviewSheet"
        readonly property SelectedRoutinePreviewViewModel preview: root.model.preview

        bottomSheet: root.model.isBottomSheet(sheet.areaWidth)
        heightFactor: root.model.previewHeightFactor
        visible: sheet.preview !== null
        onClosed: root.model.closePreview()

        contentItem: Loader {
            active: sheet.preview !== null
            clip: true
            sourceComponent: SelectedRoutineSchedulePreview { model: sheet.preview }
        }
    }
}
