import QtQuick
import QtQuick.Controls
import Movara.Shared

// What a video item shows while its video loads: a black box, the poster over it when there is one, and a
// progress indicator.
Rectangle {
    id: root
    property url thumbnailUrl
    property real aspectRatio: 16 / 9

    color: "black"
    implicitWidth: 320
    implicitHeight: root.width / root.aspectRatio

    Image {
        objectName: "loadingPoster"
        anchors.fill: parent
        visible: root.thumbnailUrl.toString().length > 0
        source: root.thumbnailUrl
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        cache: true
    }
    BusyIndicator {
        objectName: "loadingIndicator"
        anchors.centerIn: parent
        running: root.visible
    }
}
