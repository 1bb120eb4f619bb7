import QtQuick
import QtQuick.Controls.Material
import Qt5Compat.GraphicalEffects
import Movara.Shared

// One user of the assigned-users list: the round picture, the name, and a remove button when allowed. A tap
// on the row opens the coach's page of that client.
Item {
    id: root
    required property string uid
    required property bool loading
    required property string name
    required property string imageUrl
    property bool canRemove: false

    signal remove(string uid)
    signal open(string uid)

    implicitHeight: 48
    implicitWidth: 240

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: tapArea.pressed ? Qt.alpha(Theme.text, 0.08) : "transparent"
    }
    MouseArea {
        id: tapArea
        objectName: "assignedUserTap"
        anchors.fill: parent
        onClicked: root.open(root.uid)
    }
    Row {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 24
        spacing: 8

        Item {
            width: 32
            height: 32
            Rectangle {
                anchors.fill: parent
                radius: root.loading ? 16 : 0
                visible: root.loading || picture.status !== Image.Ready
                color: "#FFE0E0E0"
                MaterialIcon {
                    anchors.centerIn: parent
                    visible: !root.loading
                    name: "person"
                    size: 16
                    color: "#FF757575"
                }
            }
            Image {
                id: picture
                anchors.fill: parent
                visible: false
                source: root.loading ? "" : root.imageUrl
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                sourceSize.width: 64
            }
            OpacityMask {
                anchors.fill: parent
                visible: !root.loading && picture.status === Image.Ready
                source: picture
                maskSource: Rectangle { width: 32; height: 32; radius: 16 }
            }
        }
        Item {
            width: parent.width - 40 - (removeButton.visible ? removeButton.width + 8 : 0)
            height: 32
            Rectangle {
                objectName: "assignedUserNameBar"
                visible: root.loading
                anchors.verticalCenter: parent.verticalCenter
                width: 100
                height: 14
                radius: 4
                color: "#FFE0E0E0"
            }
            Text {
                objectName: "assignedUserName"
                visible: !root.loading
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                text: root.name
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.text
                font: Theme.bodyMedium.font
            }
        }
        Item {
            id: removeButton
            objectName: "assignedUserRemove"
            visible: root.canRemove
            width: 32
            height: 32
            MaterialIcon { anchors.centerIn: parent; name: "close"; size: 18; color: "#FF757575" }
            MouseArea { anchors.fill: parent; onClicked: root.remove(root.uid) }
        }
    }
}
