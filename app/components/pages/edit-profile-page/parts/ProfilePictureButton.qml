import QtQuick
import Movara.Shared

// The round picture with a camera badge; tapping it picks a new one.
Item {
    id: root
    required property string pictureUrl

    signal tapped()

    objectName: "profilePictureButton"
    implicitWidth: 100
    implicitHeight: 100

    Rectangle {
        id: circle
        anchors.fill: parent
        radius: width / 2
        color: Theme.background10
        border.width: 2
        border.color: Qt.alpha(Theme.primaryAccent, 80 / 255)
        clip: true
        Image {
            anchors.fill: parent
            anchors.margins: 2
            visible: root.pictureUrl !== ""
            source: root.pictureUrl
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: 200
        }
        MaterialIcon {
            anchors.centerIn: parent
            visible: root.pictureUrl === ""
            name: "person"
            size: 56
            color: Theme.hintText
        }
    }
    Rectangle {
        anchors { right: parent.right; bottom: parent.bottom }
        width: 30
        height: 30
        radius: 15
        color: Theme.primaryAccent
        MaterialIcon {
            anchors.centerIn: parent
            name: "photo_camera"
            size: 16
            color: "white"
        }
    }
    TapHandler { onTapped: root.tapped() }
}
