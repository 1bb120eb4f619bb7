import QtQuick
import Qt5Compat.GraphicalEffects
import Movara.Shared

// A vector image of the assets drawn at size by size, tinted when a colour is given.
Item {
    id: root
    required property string path
    property real size: Theme.sizes.iconLarge
    property color color: "transparent"

    implicitWidth: root.size
    implicitHeight: root.size

    Image {
        id: image
        anchors.fill: parent
        source: AppBarState.imageUrl(root.path)
        sourceSize.width: root.size
        sourceSize.height: root.size
        visible: root.color.a === 0
    }
    ColorOverlay {
        anchors.fill: parent
        source: image
        color: root.color
        visible: root.color.a > 0
    }
}
