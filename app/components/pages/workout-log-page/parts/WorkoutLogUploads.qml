import QtQuick
import Movara.Shared
import Movara.WorkoutLogPage

// The upload progress of the log's recorded sets; no room while nothing of them is queued.
Item {
    id: root
    required property WorkoutLogViewModel model

    RecordingUploadIndicatorViewModel {
        id: uploads
        queue: root.model.uploadQueue
        scopeId: root.model.threadId
    }

    visible: uploads.shown
    implicitHeight: indicator.item ? indicator.item.implicitHeight : 0

    // Made only while something is queued: most logs have nothing left to upload.
    Loader {
        id: indicator
        width: root.width
        active: uploads.shown
        sourceComponent: RecordingUploadIndicator { model: uploads }
    }
}
