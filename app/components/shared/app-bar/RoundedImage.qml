import QtQuick
import Movara.Shared

// An image covering its box with rounded corners where the renderer can clip to them (the software
// renderer clips to the rectangle). With a placeholder icon, a picture that is missing or cannot be loaded
// (a person without one, or offline) shows that symbol on a tinted shape instead of an empty space.
Image {
    id: root
    property real radius: 0
    property string placeholderIcon

    fillMode: Image.PreserveAspectCrop
    asynchronous: true
    // Until the image is in a window the renderer is unknown; the mask waits for it.
    readonly property bool masked: root.radius > 0 && GraphicsInfo.api !== GraphicsInfo.Software
                                   && GraphicsInfo.api !== GraphicsInfo.Unknown
    layer.enabled: root.masked
    // Read by its address only where it masks: the effects' module costs the first page that shows a picture
    // some milliseconds and a megabyte, for nothing under the software renderer.
    layer.effect: root.masked ? Qt.createComponent("RoundedImageMask.qml") : null

    Loader {
        objectName: "imagePlaceholder"
        anchors.fill: parent
        active: root.placeholderIcon.length > 0 && root.status !== Image.Ready
        sourceComponent: Rectangle {
            radius: root.radius
            color: Theme.background10
            MaterialIcon {
                anchors.centerIn: parent
                name: root.placeholderIcon
                size: Math.min(root.width, root.height) * 0.6
                color: Theme.textAlpha
            }
        }
    }
}
