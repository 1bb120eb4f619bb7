import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// An uploaded video (or picture) of an attachment in the kit's media item; private media get their signed
// playback and poster addresses first. Both requests run once, when the item is shown.
Item {
    id: root
    required property AttachmentModel attachment
    // "video", "image" or "youtube"; empty takes the attachment's kind, then "video".
    property string type: ""
    property bool showControls: false

    implicitWidth: 320
    implicitHeight: 180

    AttachmentAddress {
        id: playback
        attachment: root.attachment
        kind: AttachmentAddress.Playback
    }
    AttachmentAddress {
        id: poster
        attachment: root.attachment
        kind: AttachmentAddress.Thumbnail
    }

    MediaItem {
        objectName: "attachmentMedia"
        anchors.fill: parent
        visible: playback.state === AttachmentAddress.Resolved
        url: visible ? playback.url : ""
        type: root.type.length > 0 ? root.type : root.attachment.fileType.length > 0 ? root.attachment.fileType : "video"
        showControls: root.showControls
        thumbnailUrl: poster.state === AttachmentAddress.Resolved ? poster.url : ""
    }

    // The poster frame while the address is pending, or with an error symbol when there is none.
    Item {
        objectName: "posterFrame"
        anchors.centerIn: parent
        visible: playback.state !== AttachmentAddress.Resolved
        width: Math.min(parent.width, parent.height * 16 / 9)
        height: width * 9 / 16
        AttachmentThumbnailImage {
            anchors.fill: parent
            attachment: root.attachment
        }
        BusyIndicator {
            objectName: "playbackSpinner"
            anchors.centerIn: parent
            visible: playback.state === AttachmentAddress.Pending
            running: visible
        }
        MaterialIcon {
            objectName: "playbackError"
            anchors.centerIn: parent
            visible: playback.state === AttachmentAddress.Failed
            name: "error_outline"
            size: 36
            color: Theme.text
        }
    }
}
