import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.ContentCards

// The bordered list of an assignment's users: an optional count header with an edit button, ten rows and
// the number of the rest. Without canEdit there is no edit button, without canRemove no remove buttons.
Column {
    id: root
    property var userIds: []
    property bool showHeader: false
    property bool canEdit: false
    property bool canRemove: false

    readonly property AssignedUsersModel model: users

    // The ids the coach confirmed in the client picker.
    signal changed(var userIds)
    signal remove(string uid)

    AssignedUsersModel {
        id: users
        userIds: root.userIds
        rowLimit: 10
        onChanged: ids => root.changed(ids)
    }

    Item {
        visible: root.showHeader
        width: root.width
        height: visible ? Math.max(headerText.implicitHeight, editButton.height) + 8 : 0
        Text {
            id: headerText
            objectName: "assignedUsersHeader"
            x: 4
            width: parent.width - 4 - (editButton.visible ? editButton.width : 0)
            anchors.verticalCenter: editButton.visible ? editButton.verticalCenter : undefined
            text: users.headerText
            color: Theme.text
            font: Theme.titleMedium.font
        }
        MaterialIcon {
            id: editButton
            objectName: "assignedUsersEdit"
            visible: root.canEdit
            anchors.right: parent.right
            name: "edit"
            size: 24
            MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: users.edit() }
        }
    }

    Rectangle {
        objectName: "assignedUsersBox"
        width: root.width
        height: users.count > 0 ? rows.implicitHeight : empty.implicitHeight + 32
        color: Theme.foreground
        border.width: 1
        border.color: "#339E9E9E"
        radius: 8

        Column {
            id: rows
            width: parent.width
            visible: users.count > 0
            Repeater {
                model: users
                delegate: Column {
                    id: entry
                    required property string uid
                    required property bool loading
                    required property bool found
                    required property string name
                    required property string imageUrl
                    required property bool showsDivider
                    width: rows.width
                    AssignedUserRow {
                        width: parent.width
                        uid: entry.uid
                        loading: entry.loading
                        name: entry.name
                        imageUrl: entry.imageUrl
                        canRemove: root.canRemove
                        onRemove: uid => root.remove(uid)
                        onOpen: uid => users.openClient(uid)
                    }
                    Rectangle {
                        objectName: "assignedUserDivider"
                        visible: entry.showsDivider
                        x: 52
                        width: parent.width - 60
                        height: 1
                        color: Qt.alpha(Theme.textAlpha, 0.2)
                    }
                }
            }
            Text {
                objectName: "assignedUsersMore"
                visible: users.moreText.length > 0
                x: 12
                topPadding: 8
                bottomPadding: 8
                text: users.moreText
                color: Theme.text
                font: Theme.bodyMedium.font
            }
        }
        Text {
            id: empty
            objectName: "assignedUsersEmpty"
            visible: users.count === 0
            anchors.centerIn: parent
            text: Texts.app.assignedUsers.noUsersAssigned
            color: Theme.textAlpha
            font: Theme.bodyMedium.font
        }
    }
}
