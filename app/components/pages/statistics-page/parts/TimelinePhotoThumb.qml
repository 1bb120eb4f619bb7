import QtQuick
import Movara.Shared

// A progress photo in a workout's media strip; a tap shows it full screen with its caption over the dark
// barrier.
Item {
    id: root
    required property var tile

    objectName: "timelinePhotoTile"
    width: 140
    height: 140

    AttachmentModel { id: media; json: root.tile.attachment; docPath: root.tile.docPath }
    TimelineThumbnail { anchors.fill: parent; attachment: media }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            viewer.active = true
            viewer.item.open()
        }
    }
    // Made on the first tap: a strip of many photos makes no full-screen views nobody opened.
    Loader {
        id: viewer
        active: false
        sourceComponent: AttachmentFullscreenDialog {
            objectName: "timelinePhotoDialog"
            attachment: media
            caption: root.tile.caption
        }
    }
}
