import QtQuick
import Movara.Shared

// A text that, while its record is a placeholder, is drawn as a neutral rounded bar of its line's size.
Text {
    id: root
    property bool skeleton: false
    property color textColor: Theme.text

    color: root.skeleton ? "transparent" : root.textColor
    elide: Text.ElideRight

    Rectangle {
        objectName: "skeletonBar"
        visible: root.skeleton
        width: Math.max(root.contentWidth, Math.min(root.width, 120))
        height: root.font.pixelSize
        anchors.verticalCenter: parent.verticalCenter
        radius: 4
        color: Qt.alpha(Theme.textAlpha, 0.25)
    }
}
