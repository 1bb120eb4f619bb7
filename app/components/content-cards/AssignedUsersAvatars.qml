import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Movara.Shared
import Movara.Texts
import Movara.ContentCards

// A compact row of overlapping avatars of an assignment's users, with a "+n" circle for the rest. The row
// takes every tap, so a card holding it does not open; with showDialogOnTap the tap lists everybody.
Item {
    id: root
    property var userIds: []
    property real size: 24
    property real spacing: 16
    property int maxVisible: 3
    property bool showDialogOnTap: false

    readonly property avatarRowLayout layout: ContentCards.avatarRow(users.count, root.maxVisible, root.size, root.spacing)
    /// The list of everybody, made by the row at the first tap that opens it and kept from then on: a table
    /// shows a row of avatars in every row, and few of them are ever tapped.
    property Dialog dialog: null

    visible: users.count > 0
    implicitWidth: root.layout.width
    implicitHeight: users.count > 0 ? root.size : 0

    AssignedUsersModel {
        id: users
        userIds: root.userIds
        rowLimit: root.maxVisible
    }

    Repeater {
        model: users
        delegate: Item {
            id: avatar
            required property int index
            required property bool loading
            required property bool found
            required property string imageUrl
            objectName: "avatar" + avatar.index
            x: avatar.index * root.spacing
            width: root.size
            height: root.size
            AvatarCircle {
                size: root.size
                loading: avatar.loading
                found: avatar.found
                imageUrl: avatar.imageUrl
            }
        }
    }
    AvatarCircle {
        objectName: "moreUsers"
        visible: root.layout.more > 0
        x: root.layout.avatars * root.spacing
        size: root.size
        moreText: root.layout.moreText
    }

    MouseArea {
        objectName: "avatarsTapArea"
        anchors.fill: parent
        onClicked: if (root.showDialogOnTap) root.openDialog()
    }

    function openDialog() {
        if (root.dialog === null)
            root.dialog = dialogComponent.createObject(root)
        root.dialog.open()
    }

    Component {
        id: dialogComponent
        KitPageDialog {
            id: dialog
            objectName: "assignedUsersDialog"
            width: Math.min(700, parent ? parent.width - 48 : 700)
            Material.theme: Theme.dark ? Material.Dark : Material.Light
            Material.background: Theme.background05
            header: Row {
                padding: 20
                spacing: 8
                MaterialIcon { name: "people"; size: 24; color: Theme.primaryAccent }
                Text {
                    objectName: "assignedUsersDialogTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: users.dialogTitle
                    color: Theme.text
                    font: Theme.titleMedium.font
                }
            }
            contentItem: Flickable {
                implicitHeight: Math.min(400, list.implicitHeight)
                contentHeight: list.implicitHeight
                clip: true
                AssignedUsersList {
                    id: list
                    objectName: "assignedUsersDialogList"
                    width: parent.width
                    userIds: root.userIds
                }
            }
            footer: Item {
                implicitHeight: 52
                Button {
                    objectName: "assignedUsersDialogClose"
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    flat: true
                    text: Texts.app.general.close
                    onClicked: dialog.close()
                }
            }
        }
    }
}
