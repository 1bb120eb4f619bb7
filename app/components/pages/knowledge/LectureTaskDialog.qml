import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Knowledge

// Adds or edits one AI lecture task: a title and what the lecture should cover.
KitPageDialog {
    id: root
    required property BulkLectureAiCreationPageViewModel model
    /// The row edited, -1 for a new task.
    property int editIndex: -1

    objectName: "lectureTaskDialog"
    width: Math.min(560, parent ? parent.width - 32 : 560)
    height: Math.min(720, parent ? parent.height - 32 : 720)
    title: root.editIndex >= 0 ? root.model.texts.editTask : root.model.texts.addNewTask

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacing.m
        Text {
            Layout.fillWidth: true
            text: root.editIndex >= 0 ? root.model.texts.modifyTask : root.model.texts.createTask
            font: Theme.bodyMedium.font
            color: Theme.mutedText
        }
        Text { text: root.model.texts.lectureTitle + " *"; font: Theme.titleSmall.font; color: Theme.text }
        TextField {
            id: titleField
            objectName: "lectureTaskTitleField"
            Layout.fillWidth: true
            placeholderText: root.model.texts.titleHint
            text: root.editIndex >= 0 ? root.model.taskTitle(root.editIndex) : ""
        }
        Text { text: root.model.texts.contentDescription + " *"; font: Theme.titleSmall.font; color: Theme.text }
        TextArea {
            id: descriptionField
            objectName: "lectureTaskDescriptionField"
            Layout.fillWidth: true
            Layout.preferredHeight: 140
            wrapMode: TextEdit.Wrap
            placeholderText: root.model.texts.descriptionHint
            text: root.editIndex >= 0 ? root.model.taskDescription(root.editIndex) : ""
        }
        Text {
            Layout.fillWidth: true
            text: root.model.texts.tip
            font: Theme.bodySmall.font
            color: Theme.mutedText
            wrapMode: Text.Wrap
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.fillWidth: true
            Button { objectName: "lectureTaskCancel"; Layout.fillWidth: true; flat: true; text: root.model.texts.cancel; onClicked: root.close() }
            KitFilledButton {
                objectName: "lectureTaskSave"
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                text: root.model.texts.saveTask
                onClicked: if (root.model.saveTask(titleField.text, descriptionField.text, root.editIndex)) root.close()
            }
        }
    }
}
