import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ExerciseSetNotePage

// The set's video as the model resolved it (pose overlay, signed recording, file address or local file): a
// 16:9 progress box while it resolves, nothing without one; the coach's pose-overlay switch and "Edit video"
// and, without an app bar, the close button over it.
Item {
    id: root
    required property ExerciseSetNotePageViewModel model

    objectName: "setVideo"
    visible: root.model.hasVideo && (root.model.isResolvingVideo || root.model.videoLocation !== "")
    implicitHeight: visible ? width * 9 / 16 : 0

    Rectangle {
        objectName: "setVideoResolving"
        anchors.fill: parent
        visible: root.model.isResolvingVideo
        color: Theme.background10
        BusyIndicator { anchors.centerIn: parent; running: parent.visible }
    }
    CustomControlsVideoItem {
        id: player
        objectName: "setVideoPlayer"
        anchors.fill: parent
        visible: !root.model.isResolvingVideo && root.model.videoLocation !== ""
        url: root.model.videoLocation
        isLocalFile: root.model.videoIsFile
    }
    Row {
        anchors { top: parent.top; right: parent.right; margins: 8 }
        spacing: 8
        KitRoundIconButton {
            objectName: "poseOverlayButton"
            visible: root.model.showsReviewTools && (root.model.state.isLoadingAnnotatedVideo || root.model.state.hasAnnotatedVideo)
            enabled: !root.model.state.isLoadingAnnotatedVideo
            highlighted: root.model.state.showAnnotatedVideo
            ToolTip.visible: hovered
            ToolTip.text: root.model.state.isLoadingAnnotatedVideo ? root.model.texts.loadingPoseData
                          : root.model.state.showAnnotatedVideo ? root.model.texts.hidePoseOverlay
                                                                : root.model.texts.showPoseOverlay
            iconName: "accessibility_new"
            onClicked: root.model.state.toggleAnnotatedVideo()
        }
        RoundButton {
            objectName: "editVideoButton"
            visible: root.model.showsReviewTools
            // Only a video the player could load is worth editing.
            enabled: player.loadState.loaded
            ToolTip.visible: hovered
            ToolTip.text: root.model.texts.editVideo
            contentItem: MaterialIcon { name: "movie_creation"; size: 20; color: Theme.text; opacity: parent.enabled ? 1 : 0.4 }
            onClicked: root.model.editReplyVideo()
        }
        RoundButton {
            objectName: "closeSubmissionButton"
            visible: !root.model.showAppBar
            ToolTip.visible: hovered
            ToolTip.text: root.model.texts.closeSubmissionPage
            contentItem: MaterialIcon { name: "close"; size: 20; color: Theme.text }
            onClicked: root.model.close()
        }
    }
}
