import QtQuick
import QtQuick.Controls.Material
import Qt5Compat.GraphicalEffects
import Movara.Shared

// A person's picture in a rounded frame (a circle with `round`): a spinner while it loads, a person symbol
// without one or when it cannot be loaded.
Item {
    id: root
    required property string url
    property real size: 40
    property bool round: false

    readonly property real cornerRadius: root.round ? root.size / 2 : Theme.shapes.thumbnail
    readonly property bool masked: GraphicsInfo.api !== GraphicsInfo.Software

    implicitWidth: root.size
    implicitHeight: root.size

    Rectangle {
        anchors.fill: parent
        radius: root.cornerRadius
        color: Theme.background10
    }
    Image {
        id: picture
        objectName: "avatarPicture"
        anchors.fill: parent
        // The software renderer draws no shader effects: there the picture shows itself, uncut.
        visible: !root.masked && picture.status === Image.Ready
        source: root.url
        sourceSize.width: root.size * 2
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        cache: true
    }
    OpacityMask {
        anchors.fill: picture
        visible: root.masked && picture.status === Image.Ready
        source: picture
        maskSource: Rectangle { width: picture.width; height: picture.height; radius: root.cornerRadius }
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
