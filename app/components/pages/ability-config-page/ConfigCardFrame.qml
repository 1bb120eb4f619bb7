import QtQuick
import Qt5Compat.GraphicalEffects
import Movara.Shared

// The kit card as the configuration cards draw it: a filled box of one corner radius with its content clipped
// to it, on the rounded corners where the renderer has shaders and to the box in the software one. The cards
// use none of the kit card's shadow, outline, gradient, tap area or alignment, and a settings card holds
// several frames in each of its sections, so this frame makes two items where the kit card makes ten.
Item {
    id: root
    default property alias content: body.data
    property color color: Theme.background10
    property real radius: 20
    // Until the frame is in a window the renderer is unknown, and the mask waits for it.
    readonly property bool roundClip: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown

    implicitWidth: body.childrenRect.width
    implicitHeight: body.childrenRect.height

    Rectangle {
        objectName: "cardFill"
        anchors.fill: parent
        radius: root.radius
        color: root.color
        Item {
            id: body
            objectName: "cardBody"
            anchors.fill: parent
            clip: !root.roundClip
            layer.enabled: root.roundClip
            layer.effect: OpacityMask {
                id: mask
                maskSource: Rectangle {
                    width: mask.width
                    height: mask.height
                    radius: root.radius
                    color: "white"
                }
            }
        }
    }
}
