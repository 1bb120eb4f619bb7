import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AdminDashboardPage

// One logged assistant conversation, turn by turn, with its tool calls.
Rectangle {
    id: root
    required property AdminAiConversationDetailViewModel model
    objectName: "conversationDetailPage"
    color: Theme.background00
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primaryAccent

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: Theme.appBarBackground
        Row {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            spacing: Theme.spacing.s
            ToolButton {
                objectName: "detailBack"
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.StackView.view.router.back()
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
            }
        }
    }

    ListView {
        id: pieces
        objectName: "detailPieces"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; margins: Theme.spacing.l }
        clip: true
        spacing: Theme.spacing.s
        model: root.model
        header: ConversationHeader {
            width: pieces.width
            model: root.model
        }
        delegate: ConversationPiece {
            width: pieces.width
            detail: root.model
        }
    }
}
