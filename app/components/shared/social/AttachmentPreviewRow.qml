import QtQuick
import Movara.Shared

// A message's files as a row of square thumbnails that scrolls sideways; a tap shows one full screen. With
// `removable` each has a control that asks to remove it (a spinner while its file uploads).
Item {
    id: root
    required property var attachments
    property real size: 100
    property bool removable: false

    // The attachment shown full screen; null while none is.
    property var shown: null

    signal removeRequested(int index)

    objectName: "attachmentPreviewRow"
    visible: root.attachments.length > 0
    implicitHeight: root.visible ? root.size : 0
    implicitWidth: row.contentWidth

    ListView {
        id: row
        anchors.fill: parent
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.attachments
        delegate: AttachmentThumbnail {
            id: thumbnail
            required property var modelData
            required property int index
            objectName: "attachmentThumbnail_" + index
            width: root.size
            height: root.size
            attachment: thumbnail.modelData
            removable: root.removable
            onTapped: root.shown = thumbnail.modelData
            onRemoveRequested: root.removeRequested(thumbnail.index)
        }
    }

    Loader {
        active: root.shown !== null
        sourceComponent: AttachmentFullscreenDialog {
            objectName: "attachmentFullscreen"
            attachment: root.shown
            Component.onCompleted: open()
            onClosed: root.shown = null
        }
    }
}
