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
    layer.enabled: root.radius > 0 && GraphicsInfo.api !== GraphicsInfo.Software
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
