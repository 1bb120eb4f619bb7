import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// The composer of a chat message. Compact (the chat): the content and file previews above one row of the
// field (up to seven lines), the attach and the send button. Full: the field fills the height, the content
// previews below it, then the file previews beside "Attach" and the labelled send button. Enter sends,
// Shift+Enter breaks the line.
Item {
    id: root
    required property MessageFormViewModel model
    property bool compact: true

    objectName: "messageForm"
    implicitHeight: layout.implicitHeight + 16

    // Above the button that opens it.
    function openAttachMenu(button: Item) {
        const menu = attachMenu.made()
        menu.popup(button, 0, -menu.implicitHeight)
    }

    ColumnLayout {
        id: layout
        x: 8
        y: 8
        width: root.width - 16
        height: root.compact ? implicitHeight : root.height - 16
        spacing: 8

        Item {
            id: fullField
            visible: !root.compact
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        // The previews, the heading and the labelled buttons below are made only while they show: most
        // messages go without attachments, and a chat's composer is always compact.
        Loader {
            Layout.fillWidth: true
            active: root.model.contentAttachments.length > 0
            visible: active
            sourceComponent: ContentAttachmentPreview {
                items: root.model.contentAttachments
                removable: true
                onRemoveRequested: index => root.model.removeContentAttachment(index)
            }
        }
        Text {
            objectName: "attachmentsHeading"
            visible: root.compact && root.model.showsAttachmentsHeading
            text: root.model.attachmentsHeading
            font: Theme.labelMedium.font
            color: Theme.text
        }
        Loader {
            Layout.fillWidth: true
            active: root.compact && root.model.attachments.length > 0
            visible: active
            sourceComponent: AttachmentPreviewRow {
                objectName: "formAttachments"
                attachments: root.model.attachments
                size: 65
                removable: true
                onRemoveRequested: index => root.model.removeAttachment(index)
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            // The field sits here in the compact layout and fills the full layout's scroll view otherwise.
            Item {
                id: fieldSlot
                visible: root.compact
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(field.implicitHeight, 7 * field.font.pixelSize * 1.4 + 24)
                Layout.alignment: Qt.AlignBottom
            }
            Loader {
                active: !root.compact
                visible: active
                Layout.fillWidth: true
                sourceComponent: ColumnLayout {
                    Text {
                        visible: root.model.showsAttachmentsHeading
                        text: root.model.attachmentsHeading
                        font: Theme.labelMedium.font
                        color: Theme.text
                    }
                    AttachmentPreviewRow {
                        Layout.fillWidth: true
                        attachments: root.model.attachments
                        size: 100
                        removable: true
                        onRemoveRequested: index => root.model.removeAttachment(index)
                    }
                }
            }
            ChatIconButton {
                id: attachButton
                objectName: "attachButton"
                visible: root.compact
                Layout.alignment: Qt.AlignBottom
                iconName: "attach_file"
                tonal: true
                enabled: !root.model.busy
                onClicked: root.openAttachMenu(attachButton)
            }
            ChatIconButton {
                objectName: "sendButton"
                visible: root.compact
                Layout.alignment: Qt.AlignBottom
                iconName: "send"
                enabled: root.model.canSend
                onClicked: root.model.submit()
            }
            Loader {
                active: !root.compact
                visible: active
                sourceComponent: Row {
                    spacing: 8
                    KitFilledButton {
                        id: attachFull
                        objectName: "attachButtonFull"
                        tonal: true
                        iconName: "attach_file"
                        text: Texts.coaching.chat.attach
                        enabled: !root.model.busy
                        onClicked: root.openAttachMenu(attachFull)
                    }
                    KitFilledButton {
                        objectName: "sendButtonFull"
                        iconName: "send"
                        text: root.model.submitLabel
                        enabled: root.model.canSend
                        onClicked: root.model.submit()
                    }
                }
            }
        }
    }

    MessageField {
        id: field
        parent: root.compact ? fieldSlot : fullField
        anchors.fill: parent
        model: root.model
    }

    // Made on the first tap: most messages are sent without attachments.
    OnDemandPopup {
        id: attachMenu
        sourceComponent: KitMenu {
            objectName: "attachMenu"
            MenuItem {
                objectName: "addContent"
                visible: root.model.showsAddContent
                height: visible ? implicitHeight : 0
                text: Texts.coaching.chat.addContent
                icon.name: "add"
                onTriggered: root.model.addContent()
            }
            MenuItem {
                objectName: "addImages"
                text: Texts.coaching.chat.addImages
                onTriggered: root.model.chooseFiles("images")
            }
            MenuItem {
                objectName: "addVideo"
                text: Texts.coaching.chat.addVideo
                onTriggered: root.model.chooseFiles("video")
            }
        }
    }
}
