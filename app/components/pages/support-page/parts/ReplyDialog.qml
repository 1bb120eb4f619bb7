import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.SupportPage

// The in-app reply to one ticket: the reply, whether to greet first and whether to send an e-mail copy.
KitPageDialog {
    id: root
    required property SupportTicketListViewModel list
    property int row: -1
    width: Math.min(parent ? parent.width - 32 : 480, 560)
    padding: Theme.spacing.xl
    topPadding: Theme.spacing.m
    // The kit's surface, title and buttons: the style's own are drawn through an elevation effect that not every
    // renderer draws, which left the reply field standing on the page below and Send white on grey.
    header: Text {
        objectName: "replyTitle"
        text: root.title
        font: Theme.titleLarge.font
        color: Theme.titleLarge.color
        elide: Text.ElideRight
        leftPadding: Theme.spacing.xl
        rightPadding: Theme.spacing.xl
        topPadding: Theme.spacing.xl
    }

    function openFor(row) {
        root.row = row
        root.title = root.list.replyTitle(row)
        replyField.text = ""
        greeting.checked = true
        emailCopy.checked = false
        root.open()
        replyField.forceActiveFocus()
    }

    Column {
        width: parent.width
        spacing: Theme.spacing.m
        ScrollView {
            width: parent.width
            height: Math.min(Math.max(4, replyField.lineCount) , 8) * 22 + 24
            TextArea {
                id: replyField
                objectName: "replyField"
                placeholderText: SupportTicketTexts.get("replyHint")
                wrapMode: TextArea.Wrap
            }
        }
        CheckBox {
            id: greeting
            objectName: "addGreeting"
            checked: true
            text: SupportTicketTexts.get("addGreeting")
        }
        Text {
            width: parent.width
            leftPadding: 40
            text: SupportTicketTexts.get("greeting")
            wrapMode: Text.Wrap
            color: Theme.textAlpha
            font.pixelSize: 12
        }
        CheckBox {
            id: emailCopy
            objectName: "sendEmailCopy"
            text: SupportTicketTexts.get("sendEmailCopy")
        }
    }

    footer: Row {
        layoutDirection: Qt.RightToLeft
        spacing: Theme.spacing.s
        padding: Theme.spacing.l
        topPadding: 0
        KitDialogButton {
            objectName: "replySend"
            text: SupportTicketTexts.get("send")
            buttonStyle: DialogButtonStyle.Emphasised
            onClicked: if (root.list.sendReply(root.row, replyField.text, greeting.checked, emailCopy.checked)) root.close()
        }
        KitDialogButton {
            objectName: "replyCancel"
            text: SupportTicketTexts.get("cancel")
            buttonStyle: DialogButtonStyle.Plain
            onClicked: root.close()
        }
    }
}
