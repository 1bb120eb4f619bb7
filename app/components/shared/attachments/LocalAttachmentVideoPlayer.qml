import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// Plays a picked video held in memory from a temporary copy; a spinner until the copy is written.
Item {
    id: root
    required property AttachmentModel attachment

    LocalVideoCopy {
        id: copy
        attachment: root.attachment
    }
    BusyIndicator {
        objectName: "copySpinner"
        anchors.centerIn: parent
        visible: copy.path.length === 0
        running: visible
    }
    Loader {
        anchors.fill: parent
        active: copy.path.length > 0
        sourceComponent: MediaItem {
            objectName: "localCopyMedia"
            url: copy.path
            type: "video"
            isLocalFile: true
            showControls: true
        }
    }
}
