import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ExerciseSetNotePage

// A closed review: when it was completed and, for the athlete, the coach's answer.
ColumnLayout {
    id: root
    required property ExerciseSetNotePageViewModel model

    objectName: "submissionClosed"
    spacing: 8
    RowLayout {
        spacing: 12
        Rectangle {
            width: 40; height: 40; radius: 8
            color: Qt.rgba(Theme.success.r, Theme.success.g, Theme.success.b, 0.1)
            MaterialIcon { anchors.centerIn: parent; name: "check_circle"; size: 24; color: Theme.success }
        }
        ColumnLayout {
            Text { text: root.model.texts.submissionReviewed; font: Theme.titleSmall.font; color: Theme.success }
            Text { objectName: "closedText"; text: root.model.closedText; font: Theme.bodySmall.font; color: Theme.mutedText }
        }
    }
    Pane {
        objectName: "coachFeedbackCard"
        visible: root.model.coachFeedback !== ""
        Layout.fillWidth: true
        leftPadding: 17
        background: Rectangle {
            color: Theme.background05
            radius: Theme.cornerRadius
            Rectangle { width: 5; height: parent.height; color: Theme.success; radius: 2 }
        }
        ColumnLayout {
            width: parent.width
            Text { text: root.model.texts.coachFeedback; font: Theme.labelSmall.font; color: Theme.mutedText }
            Text {
                objectName: "coachFeedbackText"
                Layout.fillWidth: true
                text: root.model.coachFeedback
                wrapMode: Text.WordWrap
                font: Theme.bodyMedium.font
                color: Theme.text
            }
        }
    }
}
