import QtQuick
import Movara.Shared

// The reader's body while its lecture loads: a media block and lines of text as neutral shapes, with a
// soft band of light sweeping across them. It takes no input.
Item {
    id: root
    clip: true

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing.m }
        spacing: Theme.spacing.s
        Rectangle {
            objectName: "lectureSkeletonMedia"
            width: parent.width
            height: width * 9 / 16
            radius: 12
            color: Qt.alpha(Theme.textAlpha, 0.15)
        }
        Repeater {
            // Line widths of a paragraph, as shares of the column.
            model: [0.9, 1, 0.95, 0.7, 0, 1, 0.85, 0.6]
            delegate: Rectangle {
                required property real modelData
                width: parent.width * modelData
                height: modelData > 0 ? 12 : 4
                radius: 4
                color: modelData > 0 ? Qt.alpha(Theme.textAlpha, 0.2) : "transparent"
            }
        }
    }
    SkeletonSweep {}
}
