import QtQuick
import Qt5Compat.GraphicalEffects
import Movara.Shared
import Movara.AbilityConfigPage

// The kit card as the configuration cards draw it: a filled box of one corner radius with its content clipped
// to it, on the rounded corners where the renderer has shaders and to the box in the software one. The cards
// use none of the kit card's shadow, outline, gradient, tap area or alignment, and a settings card holds
// several frames in each of its sections, so this frame makes three items where the kit card makes ten.
Item {
    id: root
    default property alias content: body.data
    property color color: Theme.background10
    property real radius: 20
    // Until the frame is in a window the renderer is unknown, and the mask waits for it.
    readonly property bool roundClip: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown

    implicitWidth: body.childrenRect.width
    implicitHeight: body.childrenRect.height

    // Painted with a painter, a rounded ground, whose corners are painted once for all frames of a look: the
    // software renderer paints a rounded rectangle's corners anew for every rectangle it shows. Where the
    // renderer has shaders, the rectangle they round. The one not shown has no colour, and so no node.
    RoundedGround {
        objectName: "cardFill"
        anchors.fill: parent
        radius: root.radius
        color: root.roundClip ? "transparent" : root.color
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.roundClip ? root.color : "transparent"
    }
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
