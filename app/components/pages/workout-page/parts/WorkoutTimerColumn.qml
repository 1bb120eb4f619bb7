import QtQuick
import Movara.Shared

// The global countdown as minutes and seconds, or the tempo icons while a repetition's phase runs, with the
// phase's label under it.
Column {
    id: root
    required property bool showsTempo
    required property var tempoIcons
    required property string timerText
    required property string phaseLabel

    spacing: 0

    Item {
        width: Math.max(130, tempo.implicitWidth, time.implicitWidth)
        height: root.showsTempo ? tempo.implicitHeight : time.implicitHeight
        ExerciseStateView {
            id: tempo
            objectName: "timerTempo"
            anchors.centerIn: parent
            visible: root.showsTempo
            icons: root.tempoIcons
            iconSize: 40
        }
        Text {
            id: time
            objectName: "timerText"
            anchors.centerIn: parent
            visible: !root.showsTempo
            text: root.timerText
            font.family: "Gilmer"
            font.pixelSize: 40
            font.weight: Font.Bold
            lineHeight: 0.9
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Text {
        objectName: "phaseLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.phaseLabel
        font: Theme.titleMedium.font
        color: Theme.mutedText
        lineHeight: 1.0
    }
}
