import QtQuick
import Qt5Compat.GraphicalEffects
import Movara.Shared

// An image covering its box with rounded corners where the renderer can clip to them (the software
// renderer clips to the rectangle).
Image {
    id: root
    property real radius: 0

    fillMode: Image.PreserveAspectCrop
    asynchronous: true
    // Until the image is in a window the renderer is unknown; the mask waits for it.
    layer.enabled: root.radius > 0 && GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown
    layer.effect: OpacityMask {
        maskSource: mask
    }

    Rectangle {
        id: mask
        anchors.fill: parent
        radius: root.radius
        visible: false
    }
}
