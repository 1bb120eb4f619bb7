import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.WorkoutLogPage

// The progress photos and videos of a finished workout: a heading and a strip of thumbnails, newest first,
// ending in the add tile; only an "Add progress photo" button while there are none. A tap shows one full
// screen with its caption, a long press asks to delete it.
Column {
    id: root
    objectName: "progressPhotos"
    required property ProgressPhotosViewModel photos

    spacing: 8

    KitFilledButton {
        objectName: "addProgressPhoto"
        visible: root.photos.count === 0
        tonal: true
        iconName: "add_a_photo"
        text: root.photos.emptyText
        enabled: !root.photos.busy
        onClicked: root.photos.add()
    }

    Text {
        objectName: "progressPhotosTitle"
        visible: root.photos.count > 0
        text: root.photos.title
        font: Theme.titleSmall.font
        color: Theme.hintText
    }

    ListView {
        objectName: "progressPhotoStrip"
        visible: root.photos.count > 0
        width: root.width
        height: visible ? 100 : 0
        orientation: ListView.Horizontal
        clip: true
        model: root.photos
        footer: ProgressPhotoAddTile { enabled: !root.photos.busy; onTapped: root.photos.add() }
        delegate: Item {
            id: tile
            required property int index
            required property string mediaId
            required property var attachment
            required property string caption
            required property string docPath
            objectName: "progressPhoto_" + tile.mediaId
            width: 108
            height: 100

            AttachmentModel { id: media; json: tile.attachment; docPath: tile.docPath }

            AttachmentThumbnail {
                width: 100
                height: 100
                attachment: media
            }
            // Above the thumbnail's own tap: a tap opens the photo, a long press asks to delete it.
            MouseArea {
                objectName: "photoTapArea"
                width: 100
                height: 100
                cursorShape: Qt.PointingHandCursor
                onClicked: viewer.open()
                onPressAndHold: root.photos.remove(tile.index)
            }
            AttachmentFullscreenDialog {
                id: viewer
                attachment: media
                caption: tile.caption
            }
        }
    }
}
