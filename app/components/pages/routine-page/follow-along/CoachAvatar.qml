import QtQuick
import Movara.Shared

// The coach's picture in a circle on a light ground; a person symbol without a picture or when it fails.
Rectangle {
    id: root
    property string url: ""
    property real diameter: 48
    readonly property bool showsPicture: root.url.length > 0 && picture.status !== Image.Error

    width: root.diameter
    height: root.diameter
    radius: root.diameter / 2
    color: Theme.background10
    clip: true

    RoundedImage {
        id: picture
        anchors.fill: parent
        visible: root.showsPicture
        source: root.url
        radius: root.diameter / 2
    }
    MaterialIcon {
        objectName: "coachPersonIcon"
        anchors.centerIn: parent
        visible: !root.showsPicture
        name: "person"
        size: root.diameter * 0.55
        color: Theme.mutedText
    }
}
