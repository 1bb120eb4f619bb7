import QtQuick
import Qt5Compat.GraphicalEffects

// The edition's banner filling its place, cover-fitted and drawn at an opacity over a colour, with a blurred
// twin for the frosted surfaces in front of it. The twin lies under the opaque backdrop: drawn for them,
// never seen itself.
Item {
    id: root
    property url source
    property color color: "black"
    property real bannerOpacity: 0.5
    // Shader effects need a graphics API; the software renderer shows the plain backdrop.
    readonly property bool blurs: GraphicsInfo.api !== GraphicsInfo.Software
    readonly property Item blurred: root.blurs ? blur : null
    default property alias overlays: backdrop.data

    FastBlur {
        id: blur
        anchors.fill: parent
        z: -1
        visible: root.blurs
        source: root.blurs ? backdrop : null
        radius: 40
    }
    Item {
        id: backdrop
        anchors.fill: parent
        Rectangle {
            anchors.fill: parent
            color: root.color
        }
        Image {
            objectName: "banner"
            anchors.fill: parent
            source: root.source
            fillMode: Image.PreserveAspectCrop
            opacity: root.bannerOpacity
            asynchronous: true
        }
    }
}
