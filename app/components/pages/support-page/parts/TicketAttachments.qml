import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.SupportPage

// A ticket's attachments: pictures as tiles, anything else as a named chip that opens outside the app.
Flow {
    id: root
    required property var attachments
    required property SupportTicketListViewModel list
    spacing: 8

    Repeater {
        model: root.attachments
        delegate: Item {
            id: tile
            required property var modelData
            required property int index
            objectName: "attachment" + tile.index
            width: tile.modelData.isImage ? 72 : chip.implicitWidth
            height: tile.modelData.isImage ? 72 : chip.implicitHeight

            Rectangle {
                objectName: "attachmentPicture"
                visible: tile.modelData.isImage
                anchors.fill: parent
                radius: 8
                clip: true
                color: Qt.alpha(Theme.textAlpha, 0.1)
                Image {
                    id: picture
                    anchors.fill: parent
                    source: tile.modelData.isImage ? tile.modelData.url : ""
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
                MaterialIcon {
                    anchors.centerIn: parent
                    visible: picture.status === Image.Error
                    name: "broken_image"
                    color: Theme.textAlpha
                }
                TapHandler { onTapped: viewer.open() }
            }
            Rectangle {
                id: chip
                objectName: "attachmentChip"
                visible: !tile.modelData.isImage
                implicitWidth: Math.min(chipRow.implicitWidth + 2 * Theme.spacing.s, 240)
                implicitHeight: 32
                radius: 16
                color: Theme.background05
                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: Theme.spacing.xs
                    MaterialIcon { name: tile.modelData.icon; size: 18; color: Theme.text }
                    Text {
                        objectName: "attachmentName"
                        width: Math.min(implicitWidth, 200)
                        text: tile.modelData.name
                        elide: Text.ElideRight
                        color: Theme.text
                        font: Theme.bodySmall.font
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: root.list.openAttachment(tile.modelData.url) }
            }
            KitPopup {
                id: viewer
                parent: Overlay.overlay
                anchors.centerIn: parent
                width: parent ? parent.width - 32 : 0
                height: parent ? parent.height - 32 : 0
                modal: true
                background: Item {}
                Flickable {
                    anchors.fill: parent
                    contentWidth: whole.width * whole.scale
                    contentHeight: whole.height * whole.scale
                    clip: true
                    Image {
                        id: whole
                        width: viewer.width
                        height: viewer.height
                        source: viewer.visible ? tile.modelData.url : ""
                        fillMode: Image.PreserveAspectFit
                        transformOrigin: Item.TopLeft
                        PinchHandler { target: whole }
                    }
                }
                ToolButton {
                    anchors { top: parent.top; right: parent.right }
                    contentItem: MaterialIcon { name: "close"; color: "white" }
                    onClicked: viewer.close()
                }
            }
        }
    }
}
