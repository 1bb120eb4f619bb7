import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// One comment: commenter, date, the owner's menu, a reply button, and the text.
MyCard {
    id: root
    required property var comment
    signal deleteChosen()
    signal editChosen()
    signal replyPressed()

    margin: 4
    implicitHeight: column.implicitHeight + 8

    Column {
        id: column
        width: root.width - 8
        Row {
            id: header
            x: 12; topPadding: 12; bottomPadding: 12
            width: column.width - 24
            spacing: 16
            CircleAvatar {
                id: avatar
                objectName: "commentAvatar"
                size: 40
                url: root.comment.avatarUrl
            }
            Column {
                width: header.width - avatar.width - (menuButton.visible ? menuButton.width + header.spacing : 0) - replyButton.width - 2 * header.spacing
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Text {
                    objectName: "commentAuthor"
                    visible: root.comment.authorName.length > 0
                    text: root.comment.authorName
                    font: Theme.titleMedium.font; color: Theme.text
                }
                Text {
                    objectName: "commentDate"
                    visible: root.comment.dateText.length > 0
                    text: root.comment.dateText
                    font: Theme.bodySmall.font; color: Theme.text
                }
            }
            ToolButton {
                id: menuButton
                objectName: "commentMenuButton"
                visible: root.comment.isOwn
                anchors.verticalCenter: parent.verticalCenter
                contentItem: MaterialIcon { name: "more_vert"; size: Theme.sizes.iconMedium; color: Theme.text }
                onClicked: menu.open()
                KitMenu {
                    id: menu
                    objectName: "commentMenu"
                    MenuItem {
                        objectName: "commentMenuEdit"
                        height: 48
                        contentItem: Row {
                            spacing: 16
                            MaterialIcon { name: "edit"; size: Theme.sizes.iconMedium; color: Theme.text }
                            Text { text: Texts.coaching.community.edit; color: Theme.text; font: Theme.bodyMedium.font; anchors.verticalCenter: parent.verticalCenter }
                        }
                        onTriggered: root.editChosen()
                    }
                    MenuItem {
                        objectName: "commentMenuDelete"
                        height: 48
                        contentItem: Row {
                            spacing: 16
                            MaterialIcon { name: "delete"; size: Theme.sizes.iconMedium; color: Theme.text }
                            Text { text: Texts.coaching.community.deletePost; color: Theme.text; font: Theme.bodyMedium.font; anchors.verticalCenter: parent.verticalCenter }
                        }
                        onTriggered: root.deleteChosen()
                    }
                }
            }
            ToolButton {
                id: replyButton
                objectName: "commentReply"
                anchors.verticalCenter: parent.verticalCenter
                contentItem: MaterialIcon { name: "reply"; size: Theme.sizes.iconMedium; color: Theme.text }
                onClicked: root.replyPressed()
            }
        }
        Text {
            objectName: "commentBody"
            x: 12
            width: column.width - 24
            bottomPadding: 12
            text: root.comment.text
            font.family: Theme.bodyMedium.font.family
            font.pixelSize: 15
            color: Theme.text
            wrapMode: Text.Wrap
        }
    }
}
