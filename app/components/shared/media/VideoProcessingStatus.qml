import QtQuick
import Movara.Shared
import Movara.Texts

// Stands in for a CDN video that failed to load: follows its processing document and calls `ready` when the
// video can be loaded again.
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
        message: status.failed ? Texts.app.videoPlayer.processingFailed : Texts.app.videoPlayer.processing
        dim: status.failed ? 0.54 : 0.7
        posterUrl: status.failed ? "" : root.thumbnailUrl
        showAction: status.failed || status.documentMissing
        actionIcon: "play_arrow"
        actionText: Texts.app.videoPlayer.tryPlayingAnyway
        onActionClicked: status.tryPlayingAnyway()
    }

    Component.onCompleted: status.start()
}
