import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.SupportPage

// The newest support tickets, live, each with its sender, message, attachments and reply action.
MyCard {
    id: root
    required property SupportTicketListViewModel model
    objectName: "supportTicketList"
    implicitHeight: column.implicitHeight + 2 * Theme.spacing.l

    Column {
        id: column
        x: Theme.spacing.l
        y: Theme.spacing.l
        width: root.width - 2 * Theme.spacing.l
        spacing: Theme.spacing.m
        Text {
            text: SupportTicketTexts.get("heading")
            font.family: Theme.bodyMedium.font.family
            font.pixelSize: 16
            font.weight: Font.Medium
            color: Theme.textAlpha
        }
        Rectangle { width: column.width; height: 1; color: Theme.faintText }
        Item {
            objectName: "ticketsLoading"
            visible: !root.model.loaded
            width: column.width
            height: 100
            BusyIndicator { anchors.centerIn: parent; running: parent.visible }
        }
        Repeater {
            objectName: "tickets"
            model: root.model
            delegate: SupportTicketItem {
                width: column.width
                list: root.model
            }
        }
    }

    ReplyDialog {
        id: replyDialog
        objectName: "replyDialog"
        anchors.centerIn: Overlay.overlay
        list: root.model
    }

    Connections {
        target: root.model
        function onReplyRequested(row) { replyDialog.openFor(row) }
    }
}
