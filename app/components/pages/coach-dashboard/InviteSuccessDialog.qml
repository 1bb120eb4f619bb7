import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.CoachDashboard

// The invitation's result: the link to share as plain text with its copy button, "Done", and "View Client"
// when the new client's id came back.
ColumnLayout {
    id: root
    required property InviteSuccessDialogViewModel model

    objectName: "inviteSuccessDialog"
    spacing: 0

    RowLayout {
        spacing: Theme.spacing.s
        MaterialIcon { name: "check_circle"; size: Theme.sizes.iconMedium; color: Theme.success }
        Text {
            objectName: "inviteSuccessTitle"
            text: Texts.coaching.inviteResult.title
            font: Theme.titleLarge.font
            color: Theme.titleLarge.color
        }
    }
    Item { Layout.preferredHeight: Theme.spacing.l }
    Text {
        objectName: "inviteSuccessMessage"
        Layout.fillWidth: true
        text: root.model.message
        textFormat: Text.PlainText
        font: Theme.bodyMedium.font
        color: Theme.text
        wrapMode: Text.Wrap
    }
    Item { Layout.preferredHeight: 12; visible: root.model.hasLink }
    Rectangle {
        objectName: "inviteLinkBox"
        visible: root.model.hasLink
        Layout.fillWidth: true
        implicitHeight: linkRow.implicitHeight + 24
        radius: 8
        color: Theme.background10
        RowLayout {
            id: linkRow
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
            spacing: Theme.spacing.s
            Text {
                objectName: "inviteLink"
                Layout.fillWidth: true
                text: root.model.inviteLink
                textFormat: Text.PlainText
                font: Theme.bodySmall.font
                color: Theme.text
                wrapMode: Text.WrapAnywhere
                maximumLineCount: 3
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "copyInviteLink"
                ToolTip.visible: hovered
                ToolTip.text: Texts.coaching.inviteResult.copyLink
                contentItem: MaterialIcon {
                    objectName: "copyInviteLinkIcon"
                    name: root.model.copied ? "check" : "content_copy"
                    size: 20
                    color: Theme.text
                }
                onClicked: root.model.copy()
            }
        }
    }
    Item { Layout.preferredHeight: Theme.spacing.l }
    RowLayout {
        Layout.alignment: Qt.AlignRight
        spacing: Theme.spacing.s
        KitDialogButton {
            objectName: "inviteSuccessDone"
            buttonStyle: DialogButtonStyle.Plain
            text: Texts.coaching.inviteResult.done
            onClicked: root.model.done()
        }
        KitDialogButton {
            objectName: "inviteSuccessViewClient"
            visible: root.model.canViewClient
            buttonStyle: DialogButtonStyle.FilledAccent
            text: Texts.coaching.inviteResult.viewClient
            onClicked: root.model.viewClient()
        }
    }
}
