import QtQuick
import Movara.Shared

// The user's picture in a 35 pixel circle with an accent ring; the circle is filled with the accent while
// the picture loads and when it cannot be loaded.
Rectangle {
    id: root
    required property string url

    objectName: "timelineAvatar"
    width: 35
    height: 35
    radius: width / 2
    color: Theme.primaryAccent

    RoundedImage {
        objectName: "timelineAvatarImage"
        anchors.fill: parent
        anchors.margins: 2
        radius: width / 2
        source: root.url
        visible: status === Image.Ready
        sourceSize.width: 70
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.width: 2
        border.color: Theme.primaryAccent
    }
}
