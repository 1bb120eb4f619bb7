import QtQuick
import Movara.Shared

// Stands in for a CDN video that failed to load: follows its processing document and calls `ready` when the
// video can be loaded again. Its texts are fixed English, as the player's own controls are.
Item {
    id: root
    required property string videoId
    property url thumbnailUrl

    signal ready()

    implicitWidth: view.implicitWidth
    implicitHeight: view.implicitHeight

    VideoProcessingStatusViewModel {
        id: status
        videoId: root.videoId
        onReady: root.ready()
    }

    VideoMessageView {
        id: view
        objectName: status.failed ? "processingFailedView" : "processingView"
        anchors.fill: parent
        busy: !status.failed
        iconName: status.failed ? "error" : ""
        message: status.failed ? "Video processing failed" : "Video is processing..."
        dim: status.failed ? 0.54 : 0.7
        posterUrl: status.failed ? "" : root.thumbnailUrl
        showAction: status.failed || status.documentMissing
        actionIcon: "play_arrow"
        actionText: "Try playing anyway"
        onActionClicked: status.tryPlayingAnyway()
    }

    Component.onCompleted: status.start()
}
