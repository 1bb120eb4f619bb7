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

        // The day's view is made from its file: the routine and workout log pages it can hold are large, and
        // a page that named them would load their types with its first frame.
        function showPreview() {
            if (sheet.preview !== null)
                content.setSource(Qt.resolvedUrl("../SelectedRoutineSchedulePreview.qml"), { model: sheet.preview })
        }

        bottomSheet: root.model.isBottomSheet(sheet.areaWidth)
        heightFactor: root.model.previewHeightFactor
        visible: sheet.preview !== null
        onClosed: root.model.closePreview()
        // Another day tapped while the sheet is open gets a view of its own.
        onPreviewChanged: sheet.showPreview()
        Component.onCompleted: sheet.showPreview()

        contentItem: Loader {
            id: content
            clip: true
        }
    }
}
