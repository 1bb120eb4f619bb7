import QtQuick
import Movara.Shared

// Covers a view whose record is still a placeholder: neutral bars in place of its content and a soft band
// of light sweeping across them.
Rectangle {
    id: root
    property bool active: false

    visible: root.active
    color: Theme.background00
    clip: true

    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: 56
        spacing: 8
        Rectangle { width: Math.min(root.width * 0.4, 180); height: 12; radius: 4; color: Qt.alpha(Theme.textAlpha, 0.2) }
        Rectangle { width: Math.min(root.width * 0.6, 260); height: 10; radius: 4; color: Qt.alpha(Theme.textAlpha, 0.15) }
    }
    Rectangle {
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: Theme.shapes.thumbnail
        color: Qt.alpha(Theme.textAlpha, 0.2)
    }
    SkeletonSweep { running: root.active }
}
