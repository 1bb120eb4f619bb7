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

    // Through the disk cache like every other network picture; the box's own indicator stands for its spinner.
    MyCachedNetworkImage {
        objectName: "loadingPoster"
        anchors.fill: parent
        visible: root.thumbnailUrl.toString().length > 0
        url: root.thumbnailUrl.toString()
        fit: Image.PreserveAspectCrop
        placeholder: Component { Item {} }
    }
    BusyIndicator {
        objectName: "loadingIndicator"
        anchors.centerIn: parent
        running: root.visible
    }
}
