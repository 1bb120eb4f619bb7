import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared

// A submitted set that the coach has not reviewed yet.
Pane {
    id: root
    required property var texts

    objectName: "submissionPending"
    background: Rectangle { color: Theme.background05; radius: Theme.cornerRadius }
    RowLayout {
        width: parent.width
        spacing: 12
        Rectangle {
            width: 36; height: 36; radius: 8
            color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.1)
            MaterialIcon { anchors.centerIn: parent; name: "pending"; size: 20; color: Theme.primaryAccent }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Text { text: root.texts.submissionPending; font: Theme.titleSmall.font; color: Theme.primaryAccent }
            Text { text: root.texts.waitingForCoachReview; font: Theme.bodySmall.font; color: Theme.mutedText }
        }
    }
}
