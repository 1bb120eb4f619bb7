import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// The invitation link with a copy button whose check mark stays once copied; "Done" closes it, and so does a
// tap outside.
KitPageDialog {
    id: root
    property string inviteLink
    property bool copied: false

    signal copyRequested(string link)

    objectName: "inviteLinkDialog"
    title: Texts.coaching.clientPage.inviteLink
    width: Math.min(480, (Overlay.overlay ? Overlay.overlay.width : 480) - 32)
    onOpened: root.copied = false

    Rectangle {
        width: parent.width
        implicitHeight: linkRow.implicitHeight + 24
        radius: 8
        color: Theme.background05
        Row {
            id: linkRow
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 8
            Text {
                objectName: "inviteLinkText"
                width: parent.width - copyButton.width - 8
                text: root.inviteLink
                textFormat: Text.PlainText
                wrapMode: Text.WrapAnywhere
                maximumLineCount: 3
                elide: Text.ElideRight
                font: Theme.bodySmall.font
                color: Theme.text
            }
            ToolButton {
                id: copyButton
                objectName: "copyInviteLink"
                ToolTip.text: Texts.coaching.clientPage.copyLink
                ToolTip.visible: hovered
                contentItem: MaterialIcon { name: root.copied ? "check" : "content_copy"; size: 20; color: Theme.text }
                onClicked: {
                    root.copyRequested(root.inviteLink)
                    root.copied = true
                }
            }
        }
    }
    footer: DialogButtonBox {
        KitFilledButton {
            objectName: "inviteLinkDone"
            text: Texts.coaching.clientPage.done
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
