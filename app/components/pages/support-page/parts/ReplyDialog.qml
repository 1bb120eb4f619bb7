import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.SupportPage

// The in-app reply to one ticket: the reply, whether to greet first and whether to send an e-mail copy.
Dialog {
    id: root
    required property SupportTicketListViewModel list
    property int row: -1
    modal: true
    width: Math.min(parent ? parent.width - 32 : 480, 560)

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

    footer: DialogButtonBox {
        Button {
            objectName: "replyCancel"
            flat: true
            text: SupportTicketTexts.get("cancel")
            onClicked: root.close()
        }
        Button {
            objectName: "replySend"
            highlighted: true
            text: SupportTicketTexts.get("send")
            onClicked: if (root.list.sendReply(root.row, replyField.text, greeting.checked, emailCopy.checked)) root.close()
        }
    }
}
