import QtQuick
import Movara.Shared
import Movara.WorkoutLogPage

// The upload progress of the log's recorded sets; no room while nothing of them is queued.
Item {
    id: root
    required property WorkoutLogViewModel model

    visible: indicator.visible
    implicitHeight: indicator.visible ? indicator.implicitHeight : 0

    RecordingUploadIndicator {
        id: indicator
        width: root.width
        model: RecordingUploadIndicatorViewModel {
            queue: root.model.uploadQueue
            scopeId: root.model.threadId
        }
    }
}
