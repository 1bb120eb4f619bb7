import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// The author's avatar and name, the post's title and date, and the menu to block the author or report
// the post (offered to every viewer).
Item {
    id: root
    required property var post
    signal blockChosen()
    signal reportChosen()

    implicitHeight: row.implicitHeight + 32

    Row {
        id: row
        x: 16; y: 16
        width: root.width - 32
        spacing: 16

        CircleAvatar {
            id: avatarBox
            objectName: "postAvatar"
            size: 40
            url: root.post.isSkeleton ? "" : root.post.avatarUrl
        }
        Column {
            width: row.width - avatarBox.width - menuButton.width - 2 * row.spacing
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Text {
                objectName: "postTitle"
                width: parent.width
                visible: root.post.title.length > 0
                text: root.post.title
                font: Theme.titleMedium.font
                color: root.post.isSkeleton ? "transparent" : Theme.text
                wrapMode: Text.Wrap
                Rectangle { anchors.fill: parent; visible: root.post.isSkeleton; color: Theme.background10; radius: 4 }
            }
            Row {
                spacing: 8
                Text {
                    objectName: "postAuthor"
                    text: root.post.authorName
                    font: Theme.bodyMedium.font
                    color: Theme.text
                    anchors.verticalCenter: parent.verticalCenter
                }
                Rectangle { width: 4; height: 4; radius: 2; color: Theme.textAlpha; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    objectName: "postDate"
                    visible: root.post.dateText.length > 0
                    text: root.post.dateText
                    font: Theme.bodySmall.font
                    color: Theme.text
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
        ToolButton {
            id: menuButton
            objectName: "postMenuButton"
            anchors.verticalCenter: parent.verticalCenter
            enabled: !root.post.isSkeleton
            contentItem: MaterialIcon { name: "more_vert"; size: Theme.sizes.iconMedium; color: Theme.text }
            onClicked: { menu.active = true; menu.item.menu.open() }
            // Made on the first click: a feed has a menu on every card, and few are ever opened. A loader
            // makes only items, so the menu comes inside one.
            Loader {
                id: menu
                active: false
                sourceComponent: Item {
                    property alias menu: postMenu
                    KitMenu {
                        id: postMenu
                        objectName: "postMenu"
                        MenuItem {
                            objectName: "postMenuBlock"
                            height: 48
                            contentItem: Row {
                                spacing: 16
                                MaterialIcon { name: "person_off"; size: Theme.sizes.iconMedium; color: Theme.text }
                                Text { text: Texts.coaching.community.blockUser; color: Theme.text; font: Theme.bodyMedium.font; anchors.verticalCenter: parent.verticalCenter }
                            }
                            onTriggered: root.blockChosen()
                        }
                        MenuItem {
                            objectName: "postMenuReport"
                            height: 48
                            contentItem: Row {
                                spacing: 16
                                MaterialIcon { name: "report"; size: Theme.sizes.iconMedium; color: Theme.text }
                                Text { text: Texts.coaching.community.reportPost; color: Theme.text; font: Theme.bodyMedium.font; anchors.verticalCenter: parent.verticalCenter }
                            }
                            onTriggered: root.reportChosen()
                        }
                    }
                }
            }
        }
    }
}
