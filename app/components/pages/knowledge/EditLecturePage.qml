import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Blocs
import Movara.Knowledge
import Movara.AiAssistantPage

// The lecture editor: the form and the preview side by side from 600 px, as the Edit and Preview tabs
// below. Back asks the editor state first; save and delete close the page themselves.
Rectangle {
    id: root
    required property EditLecturePageViewModel model
    readonly property EditLectureState state: root.model.state
    /// The layout follows the window's width.
    property real windowWidth: root.Window.width
    readonly property bool large: root.model.isLargeLayout(root.windowWidth)
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primaryAccent

    objectName: "editLecturePage"
    color: Theme.background00

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: Theme.appBarBackground
        ColumnLayout {
            anchors { left: parent.left; right: parent.right }
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                ToolButton {
                    objectName: "editLectureBack"
                    contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                    onClicked: root.state.requestClose()
                }
                Text {
                    Layout.fillWidth: true
                    text: root.model.texts.title
                    font: Theme.appBarTitle.font
                    color: Theme.appBarForeground
                }
                ToolButton {
                    objectName: "editLectureDelete"
                    enabled: !root.state.isLoading
                    contentItem: MaterialIcon { name: "delete"; color: Theme.error }
                    onClicked: root.state.onDelete()
                }
                ToolButton {
                    objectName: "editLectureSave"
                    enabled: !root.state.isLoading
                    contentItem: MaterialIcon { name: "check"; color: Theme.appBarForeground }
                    onClicked: root.state.onSave()
                }
            }
            TabBar {
                id: tabs
                objectName: "editLectureTabs"
                visible: !root.large
                Layout.fillWidth: true
                TabButton { objectName: "editLectureEditTab"; text: root.model.texts.editTab }
                TabButton { objectName: "editLecturePreviewTab"; text: root.model.texts.previewTab }
            }
        }
    }

    Component {
        id: form
        ScrollView {
            objectName: "editLectureForm"
            contentWidth: availableWidth
            clip: true
            ColumnLayout {
                width: parent.width
                spacing: Theme.spacing.l
                Item { Layout.preferredHeight: Theme.spacing.s }
                Text { Layout.leftMargin: Theme.spacing.m; text: root.model.texts.lectureInformation; font: Theme.titleMedium.font; color: Theme.text }
                TextField {
                    objectName: "lectureTitleField"
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.spacing.m
                    Layout.rightMargin: Theme.spacing.m
                    placeholderText: root.model.texts.titleHint
                    text: root.state.title
                    onTextEdited: root.state.updateTitle(text)
                }
                Text {
                    objectName: "lectureTitleError"
                    visible: text.length > 0
                    Layout.leftMargin: Theme.spacing.m
                    text: root.state.titleError
                    font: Theme.bodySmall.font
                    color: Theme.error
                }
                CheckDelegate {
                    objectName: "lectureAiIndexable"
                    Layout.fillWidth: true
                    text: root.model.texts.aiKnowledgeBase + "\n" + root.model.texts.aiKnowledgeBaseText
                    checked: root.state.isIndexableForAI
                    onToggled: root.state.updateIsIndexableForAI(checked)
                }
                Text { Layout.leftMargin: Theme.spacing.m; text: root.model.texts.content; font: Theme.titleMedium.font; color: Theme.text }
                MarkdownTextInput {
                    objectName: "lectureBodyInput"
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.spacing.m
                    Layout.rightMargin: Theme.spacing.m
                    hint: root.model.texts.contentLabel
                    initialValue: root.state.body
                    maxLines: 10
                    actions: ["bold", "italic", "heading", "link", "list"]
                    onTextChange: text => root.state.updateBody(text)
                }
                Text {
                    objectName: "lectureBodyError"
                    visible: text.length > 0
                    Layout.leftMargin: Theme.spacing.m
                    text: root.state.bodyError
                    font: Theme.bodySmall.font
                    color: Theme.error
                }
                Text { Layout.leftMargin: Theme.spacing.m; text: root.model.texts.lecturePreview; font: Theme.titleMedium.font; color: Theme.text }
                SingleFileInput {
                    objectName: "lectureAttachmentInput"
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.spacing.m
                    Layout.rightMargin: Theme.spacing.m
                    model: root.model.attachmentInput
                }
                Text { Layout.leftMargin: Theme.spacing.m; text: root.model.texts.availability; font: Theme.titleMedium.font; color: Theme.text }
                KitComboBox {
                    objectName: "lectureAvailability"
                    Layout.leftMargin: Theme.spacing.m
                    model: [root.model.texts["private"], root.model.texts["public"]]
                    currentIndex: root.state.isPublic ? 1 : 0
                    onActivated: index => root.state.updateAvailability(index === 1)
                }
                Text {
                    objectName: "lectureAvailabilityText"
                    Layout.leftMargin: Theme.spacing.m
                    Layout.fillWidth: true
                    text: root.model.availabilityText
                    font: Theme.bodyMedium.font
                    color: Theme.mutedText
                    wrapMode: Text.Wrap
                }
                RowLayout {
                    visible: !root.state.isPublic
                    Layout.leftMargin: Theme.spacing.m
                    Text { objectName: "lectureAssignedCount"; text: root.model.assignedText; font: Theme.bodyMedium.font; color: Theme.text }
                    ToolButton {
                        objectName: "lectureEditAssigned"
                        contentItem: MaterialIcon { name: "edit"; size: 20; color: Theme.text }
                        onClicked: root.model.editAssignedUsers()
                    }
                }
                AssignedUsersList {
                    objectName: "lectureAssignedUsers"
                    visible: !root.state.isPublic
                    Layout.leftMargin: Theme.spacing.m
                    Layout.rightMargin: Theme.spacing.m
                    Layout.fillWidth: true
                    userIds: root.state.assignedUserIds
                }
                Item { Layout.preferredHeight: 100 }
            }
        }
    }
    Component {
        id: preview
        ScrollView {
            objectName: "editLecturePreview"
            contentWidth: availableWidth
            clip: true
            Column {
                width: parent.width
                Repeater {
                    model: root.model.previewItems
                    delegate: TutorContentItem {
                        required property var modelData
                        width: parent ? parent.width : 0
                        item: modelData
                    }
                }
            }
        }
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        Loader {
            objectName: "editLectureFormArea"
            width: root.large ? body.width * 2 / 3 : body.width
            height: body.height
            visible: root.large || tabs.currentIndex === 0
            sourceComponent: form
        }
        Rectangle {
            visible: root.large
            x: body.width * 2 / 3
            width: 1
            height: body.height
            color: Theme.inputBorder
        }
        Loader {
            objectName: "editLecturePreviewArea"
            x: root.large ? body.width * 2 / 3 + 1 : 0
            width: root.large ? body.width / 3 - 1 : body.width
            height: body.height
            visible: root.large || tabs.currentIndex === 1
            sourceComponent: preview
        }
    }

    FloatingAIAssistantButton {
        objectName: "lectureAssistantButton"
        anchors.fill: parent
        instanceId: "default"
        page: root.model.assistantPageContext
        bottomOffset: 50
    }
}
