import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.SupportPage

// One ticket: who wrote when about what, the message, its attachments and the reply action.
Column {
    id: root
    required property int index
    required property string avatarUrl
    required property string sender
    required property string dateText
    required property string repliedText
    required property string subject
    required property string message
    required property var attachments
    required property int replyAction
    required property SupportTicketListViewModel list
    objectName: "ticket" + root.index
    spacing: Theme.spacing.s
    topPadding: Theme.spacing.s
    bottomPadding: Theme.spacing.s

    Rectangle { visible: root.index > 0; width: root.width; height: 1; color: Theme.faintText }
    Row {
        width: root.width
        spacing: Theme.spacing.m
        RoundedImage {
            objectName: "ticketAvatar"
            width: 40
            height: 40
            radius: 20
            source: root.avatarUrl
            placeholderIcon: "person"
            TapHandler { onTapped: root.list.openSender(root.index) }
        }
        Column {
            width: root.width - 40 - Theme.spacing.m - replied.width - Theme.spacing.m
            Text {
                objectName: "ticketSender"
                width: parent.width
                text: root.sender
                elide: Text.ElideRight
                color: Theme.text
                font: Theme.bodyMedium.font
            }
            Text {
                objectName: "ticketDate"
                visible: root.dateText.length > 0
                text: root.dateText
                color: Theme.textAlpha
                font.family: Theme.bodySmall.font.family
                font.pixelSize: 12
            }
        }
        Rectangle {
            id: replied
            objectName: "repliedBadge"
            visible: root.repliedText.length > 0
            width: visible ? repliedLabel.implicitWidth + 2 * Theme.spacing.s : 0
            height: repliedLabel.implicitHeight + Theme.spacing.xs
            radius: height / 2
            color: Qt.alpha(Theme.primaryAccent, 0.15)
            Text {
                id: repliedLabel
                anchors.centerIn: parent
                text: root.repliedText
                color: Theme.primaryAccent
                font.family: Theme.bodySmall.font.family
                font.pixelSize: 11
            }
        }
    }
    Text {
        objectName: "ticketSubject"
        width: root.width
        text: root.subject
        wrapMode: Text.Wrap
        color: Theme.text
        font.family: Theme.bodyMedium.font.family
        font.pixelSize: 16
        font.weight: Font.Medium
    }
    Text {
        objectName: "ticketMessage"
        width: root.width
        text: root.message
        wrapMode: Text.Wrap
        color: Theme.textAlpha
        font.family: Theme.bodyMedium.font.family
        font.pixelSize: 14
    }
    TicketAttachments {
        visible: root.attachments.length > 0
        width: root.width
        attachments: root.attachments
        list: root.list
    }
    Row {
        spacing: Theme.spacing.s
        KitFilledButton {
            objectName: "copyMessage"
            tonal: true
            text: SupportTicketTexts.get("copyToClipboard")
            onClicked: root.list.copyMessage(root.index)
        }
        // A disabled button takes no hover: the frame around it shows why it is disabled.
        Item {
            implicitWidth: replyButton.implicitWidth
            implicitHeight: replyButton.implicitHeight
            HoverHandler { id: hover }
            ToolTip.visible: hover.hovered && replyButton.hint.length > 0
            ToolTip.text: replyButton.hint
            KitFilledButton {
                id: replyButton
                objectName: "replyAction"
                tonal: true
                iconName: root.replyAction === SupportTicketListViewModel.OpenThread ? "forum" : "reply"
                enabled: root.replyAction !== SupportTicketListViewModel.AnonymousReply
                opacity: enabled ? 1 : 0.4
                readonly property string hint: root.replyAction === SupportTicketListViewModel.AnonymousReply
                                               ? SupportTicketTexts.get("anonymousTooltip") : ""
                text: root.replyAction === SupportTicketListViewModel.OpenThread ? SupportTicketTexts.get("openThread")
                                                                                 : SupportTicketTexts.get("replyInApp")
                onClicked: root.replyAction === SupportTicketListViewModel.OpenThread ? root.list.openThread(root.index)
                                                                                    : root.list.requestReply(root.index)
            }
        }
    }
}
