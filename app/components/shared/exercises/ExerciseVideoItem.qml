import QtQuick
import Movara.Shared

// A catalogue exercise's video or picture at 16:9: its attachment when it has one (private media get their
// signed addresses first), else its preview.
Item {
    id: root
    // An exerciseVideoLook, from ExerciseViews.video(preset).
    required property var video

    implicitWidth: 320
    implicitHeight: width / (16 / 9)

    AttachmentModel {
        id: attachmentModel
        json: root.video.attachment
    }

    Loader {
        anchors.fill: parent
        sourceComponent: root.video.fromAttachment ? attachmentMedia : previewMedia
    }

    Component {
        id: attachmentMedia
        AttachmentMediaItem {
            objectName: "exerciseAttachmentMedia"
            attachment: attachmentModel
            type: root.video.type
            showControls: root.video.isTutorial
        }
    }

    Component {
        id: previewMedia
        MediaItem {
            objectName: "exerciseVideoMedia"
            url: root.video.url
            type: root.video.type
            thumbnailUrl: root.video.thumbnailUrl
            showControls: root.video.isTutorial
        }
    }
}
