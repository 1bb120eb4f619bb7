import QtQuick
import Qt5Compat.GraphicalEffects

// The rounded corners of a RoundedImage where the renderer can mask: made by the image's layer, whose source
// draws the image itself. A file of its own, so that the effects' module, with its plugins and their shader
// compiler, is read only once a picture is masked, and never under the software renderer, which cannot.
OpacityMask {
    id: effect
    // The image the layer draws, whose radius the corners take.
    readonly property Item image: effect.source && effect.source.sourceItem ? effect.source.sourceItem : null

    maskSource: corners

    Rectangle {
        id: corners
        objectName: "roundedImageCorners"
        anchors.fill: parent
        radius: effect.image ? effect.image.radius : 0
        visible: false
    }
}
