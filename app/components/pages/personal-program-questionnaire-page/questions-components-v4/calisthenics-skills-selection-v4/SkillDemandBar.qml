import QtQuick
import QtQuick.Controls
import Movara.Shared

// How much of one quality a skill demands: a rounded bar filled to the share, its label on the left and the
// percent on the right.
Item {
    id: root
    property string label
    property real value: 0
    property string percent
    property color fill: Theme.primaryAccent
    property color ink: Theme.text

    implicitHeight: 14

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: root.fill
        opacity: 0.3
    }
    Rectangle {
        objectName: "demandFill"
        width: parent.width * Math.max(0, Math.min(1, root.value))
        height: parent.height
        radius: 10
        color: root.fill
    }
    Label {
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        color: root.ink
        font.family: Theme.bodySmall.font.family
        font.pixelSize: 10
    }
    Label {
        objectName: "demandPercent"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.percent
        color: root.ink
        font.family: Theme.bodySmall.font.family
        font.pixelSize: 10
    }
}
