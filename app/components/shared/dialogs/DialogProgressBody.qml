import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// An upload's progress: the whole percent reached, the caller's message, a bar, and the note not to close
// the app.
Column {
    id: root
    required property string message
    required property string note
    required property var progress

    readonly property real fraction: root.progress ? root.progress.value : 0

    spacing: Theme.spacing.m

    Text {
        objectName: "progressPercent"
        anchors.horizontalCenter: parent.horizontalCenter
        text: (root.progress ? root.progress.percent : 0) + "%"
        font: Theme.titleMedium.font
        color: Theme.titleMedium.color
    }
    Text {
        objectName: "progressMessage"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.message
        font: Theme.bodyMedium.font
        color: Theme.bodyMedium.color
        wrapMode: Text.Wrap
    }
    ProgressBar {
        objectName: "progressBar"
        width: parent.width
        value: root.fraction
        Material.accent: Theme.primaryAccent
    }
    Text {
        objectName: "progressNote"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.note
        font: Theme.bodySmall.font
        color: Theme.bodySmall.color
        wrapMode: Text.Wrap
    }
}
