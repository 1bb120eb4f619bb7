import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ContentCards
import Movara.Knowledge

// The course editor: title, description, the chosen lectures in reading order, the lectures to add
// (searched by title) and the assigned clients, with Cancel and Save at the top.
Rectangle {
    id: root
    required property EditCourseViewModel model
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primaryAccent

    objectName: "editCoursePage"
    color: Theme.background00

    RowLayout {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing.m }
        spacing: Theme.spacing.s
        Text {
            objectName: "editCourseTitle"
            Layout.fillWidth: true
            text: root.model.pageTitle
            font: Theme.titleLarge.font
            color: Theme.text
            elide: Text.ElideRight
        }
        Button {
            objectName: "editCourseCancel"
            flat: true
            enabled: !root.model.busy
            text: root.model.texts.cancel
            onClicked: root.model.cancel()
        }
        KitFilledButton {
            objectName: "editCourseSave"
            enabled: !root.model.busy
            iconName: "check"
            text: root.model.texts.save
            onClicked: root.model.save()
        }
    }

    ScrollView {
        id: scroll
        objectName: "editCourseForm"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; topMargin: Theme.spacing.s }
        contentWidth: availableWidth
        clip: true

        ColumnLayout {
            x: (scroll.availableWidth - width) / 2
            width: Math.min(scroll.availableWidth - 2 * Theme.spacing.m, 900)
            spacing: Theme.spacing.m

            Text {
                objectName: "editCourseError"
                visible: text.length > 0
                Layout.fillWidth: true
                text: root.model.errorText
                font: Theme.bodyMedium.font
                color: Theme.error
                wrapMode: Text.Wrap
            }

            Text { text: root.model.texts.titleLabel; font: Theme.titleMedium.font; color: Theme.text }
            TextField {
                objectName: "courseTitleField"
                Layout.fillWidth: true
                placeholderText: root.model.texts.titleHint
                text: root.model.title
                onTextEdited: root.model.setTitle(text)
            }
            Text {
                objectName: "courseTitleError"
                visible: text.length > 0
                text: root.model.titleError
                font: Theme.bodySmall.font
                color: Theme.error
            }

            Text { text: root.model.texts.descriptionLabel; font: Theme.titleMedium.font; color: Theme.text }
            TextArea {
                objectName: "courseDescriptionField"
                Layout.fillWidth: true
                Layout.minimumHeight: 96
                placeholderText: root.model.texts.descriptionHint
                text: root.model.description
                wrapMode: TextEdit.Wrap
                onTextChanged: if (activeFocus) root.model.setDescription(text)
            }

            RowLayout {
                Layout.fillWidth: true
                Text { text: root.model.texts.lectures; font: Theme.titleMedium.font; color: Theme.text }
                Text {
                    objectName: "courseLectureCount"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    text: root.model.lectureCountText
                    font: Theme.bodyMedium.font
                    color: Theme.mutedText
                }
            }
            Text {
                Layout.fillWidth: true
                text: root.model.chosenLectures.length > 0 ? root.model.texts.lecturesHint : root.model.texts.noLecturesChosen
                font: Theme.bodyMedium.font
                color: Theme.mutedText
                wrapMode: Text.Wrap
            }
            Repeater {
                objectName: "chosenLectures"
                model: root.model.chosenLectures
                delegate: ChosenLectureRow {
                    required property var modelData
                    required property int index
                    Layout.fillWidth: true
                    lecture: modelData
                    texts: root.model.texts
                    onMoveUp: root.model.moveLecture(index, index - 1)
                    onMoveDown: root.model.moveLecture(index, index + 1)
                    onRemove: root.model.removeLecture(index)
                }
            }

            Text {
                Layout.topMargin: Theme.spacing.s
                text: root.model.texts.addLectures
                font: Theme.titleMedium.font
                color: Theme.text
            }
            TextField {
                objectName: "courseLectureSearch"
                Layout.fillWidth: true
                placeholderText: root.model.texts.searchLectures
                text: root.model.searchText
                onTextEdited: root.model.setSearch(text)
            }
            BusyIndicator {
                visible: running
                running: root.model.lecturesLoading
                Layout.alignment: Qt.AlignHCenter
            }
            Text {
                objectName: "courseNoLecturesFound"
                visible: !root.model.lecturesLoading && root.model.lectureChoices.length === 0
                text: root.model.texts.noLecturesFound
                font: Theme.bodyMedium.font
                color: Theme.mutedText
            }
            Repeater {
                objectName: "lectureChoices"
                model: root.model.lectureChoices
                delegate: CheckDelegate {
                    required property var modelData
                    objectName: "lectureChoice"
                    Layout.fillWidth: true
                    text: modelData.title
                    checked: modelData.chosen
                    onToggled: root.model.toggleLecture(modelData.lectureId)
                }
            }

            RowLayout {
                Layout.topMargin: Theme.spacing.s
                Layout.fillWidth: true
                Text { text: root.model.texts.assignedClients; font: Theme.titleMedium.font; color: Theme.text }
                Text {
                    objectName: "courseAssignedCount"
                    Layout.fillWidth: true
                    text: root.model.assignedText
                    font: Theme.bodyMedium.font
                    color: Theme.mutedText
                    horizontalAlignment: Text.AlignRight
                }
            }
            Button {
                objectName: "courseChooseClients"
                flat: true
                icon.source: ""
                text: root.model.texts.chooseClients
                onClicked: root.model.editAssignedUsers()
            }
            AssignedUsersList {
                objectName: "courseAssignedUsers"
                Layout.fillWidth: true
                userIds: root.model.assignedUserIds
            }
            Item { Layout.preferredHeight: Theme.spacing.l }
        }
    }

    BusyIndicator {
        objectName: "editCourseBusy"
        anchors.centerIn: parent
        running: root.model.busy
        visible: running
    }
}
