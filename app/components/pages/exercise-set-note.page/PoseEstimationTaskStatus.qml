import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ExerciseSetNotePage

// The line of a running pose estimation with its progress; nothing while none runs.
Rectangle {
    id: root
    required property ExerciseReviewState review

    objectName: "poseTaskStatus"
    visible: root.review.poseTaskStatusText !== ""
    implicitHeight: visible ? column.implicitHeight + 16 : 0
    radius: 10
    color: Qt.rgba(Theme.background10.r, Theme.background10.g, Theme.background10.b, 0.6)
    border.color: Qt.rgba(Theme.mutedText.r, Theme.mutedText.g, Theme.mutedText.b, 0.12)
    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 8 }
        RowLayout {
            BusyIndicator { implicitWidth: 16; implicitHeight: 16; running: root.visible }
            Text {
                objectName: "poseTaskStatusText"
                text: root.review.poseTaskStatusText
                font: Theme.bodySmall.font
                color: Theme.mutedText
            }
        }
        ProgressBar {
            Layout.fillWidth: true
            visible: root.review.poseTaskProgress >= 0
            value: root.review.poseTaskProgress
        }
    }
}
