import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A person's picture in a rounded frame (a circle with `round`): a spinner while it loads, a person symbol
// when it cannot be loaded.
Item {
    id: root
    required property string url
    property real size: 40
    property bool round: false

    implicitWidth: root.size
    implicitHeight: root.size

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: root.round ? width / 2 : Theme.shapes.thumbnail
        color: Theme.background10
        clip: true
        Image {
            id: picture
            objectName: "avatarPicture"
            anchors.fill: parent
            source: root.url
            sourceSize.width: root.size * 2
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            cache: true
            visible: status === Image.Ready
        }
    }
    BusyIndicator {
        anchors.centerIn: parent
        visible: picture.status === Image.Loading
        running: visible
        width: root.size * 0.5
        height: width
        padding: 0
    }
    MaterialIcon {
        objectName: "avatarFallback"
        anchors.centerIn: parent
        visible: picture.status === Image.Error || picture.status === Image.Null
        name: "person"
        size: root.size * 0.6
        color: Theme.textAlpha
    }
}
