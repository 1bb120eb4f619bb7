import QtQuick
import Movara.Shared

// The labelled bar of one phase: its title at the left, the whole percent of its done workout days at the
// right, over a bar that turns green once the phase is done.
Item {
    id: root
    // {title, progress, percentText, complete}, as a schedule record's currentPhaseBar gives it.
    required property var bar

    implicitWidth: 300
    implicitHeight: 20

    Rectangle {
        objectName: "phaseTrack"
        anchors.fill: parent
        radius: height / 2
        color: Qt.alpha(Theme.text, 0.1)
        Rectangle {
            objectName: "phaseFill"
            width: parent.width * Math.max(0, Math.min(1, root.bar.progress))
            height: parent.height
            radius: height / 2
            color: root.bar.complete ? "#FF4CAF50" : Theme.primaryAccentLight
        }
    }
    Text {
        objectName: "phaseTitle"
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - percent.width - 24
        elide: Text.ElideRight
        text: root.bar.title
        color: Qt.alpha(Theme.text, 0.3)
        font.family: Theme.bodySmall.font.family
        font.pixelSize: 12
        font.bold: true
    }
    Text {
        id: percent
        objectName: "phasePercent"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.bar.percentText
        color: Qt.alpha(Theme.text, 0.3)
        font.family: Theme.bodySmall.font.family
        font.pixelSize: 12
        font.bold: true
    }
}
