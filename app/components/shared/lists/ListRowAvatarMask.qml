import QtQuick
import Qt5Compat.GraphicalEffects

// The mask of a row's round picture where the renderer draws effects: the picture seen through a disc.
OpacityMask {
    maskSource: disc
    Rectangle {
        id: disc
        anchors.fill: parent
        radius: width / 2
        visible: false
    }
}
