import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AssessmentForms

// The form editor: the title, the question cards with their dialog, and the live preview, in a side panel
// from 1200 wide and behind the "Preview" button below.
Rectangle {
    id: root
    required property AssessmentFormEditPageViewModel model
    readonly property bool isLargeScreen: root.width >= 1200

    objectName: "assessmentFormEditPage"
    color: Theme.background00
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primaryAccent

    function openEditor(index) {
        const editor = root.model.editorFor(index)
        if (editor)
            questionDialog.createObject(root, { editor: editor, doneText: root.model.texts.done }).open()
    }
    function addQuestion(type) { root.openEditor(root.model.addQuestion(type)) }

    Component {
        id: questionDialog
        EditQuestionDialog { onClosed: destroy() }
    }

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: Theme.appBarBackground
        Row {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            ToolButton {
                objectName: "assessmentEditBack"
                visible: root.StackView.index > 0
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.StackView.view.router.pop()
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: Theme.spacing.m
                text: root.model.texts.pageTitle
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
            }
        }
        Row {
            anchors { right: parent.right; rightMargin: Theme.spacing.m; verticalCenter: parent.verticalCenter }
            spacing: Theme.spacing.s
            ToolButton {
                objectName: "previewButton"
                visible: !root.isLargeScreen
                ToolTip.text: root.model.texts.preview
                ToolTip.visible: hovered
                contentItem: MaterialIcon { name: "visibility"; color: Theme.appBarForeground }
                onClicked: previewSheet.createObject(root, { preview: root.model.makePreview() }).open()
            }
            KitFilledButton {
                objectName: "saveAssessmentButton"
                iconName: "check"
                text: root.model.texts.save
                onClicked: root.model.save()
            }
        }
    }

    Flickable {
        id: editor
        objectName: "assessmentEditorScroll"
        anchors { left: parent.left; top: bar.bottom; bottom: parent.bottom }
        width: root.isLargeScreen ? root.width - 401 : root.width
        contentHeight: container.height + Theme.spacing.l + 40
        clip: true

        ResponsiveContainer {
            id: container
            y: Theme.spacing.l
            width: editor.width
            height: column.implicitHeight
            Column {
                id: column
                spacing: Theme.spacing.l
                MyTextFormFieldWithLabel {
                    objectName: "assessmentTitleField"
                    width: column.width
                    label: root.model.texts.titleLabel
                    sublabel: root.model.texts.titleSublabel
                    hintText: root.model.texts.titleHint
                    errorText: root.model.titleError
                    text: root.model.title
                    onEdited: text => root.model.setTitle(text)
                }
                Item {
                    width: column.width
                    height: 40
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.spacing.s
                        MaterialIcon { name: "quiz"; size: 22; color: Theme.text }
                        Text { text: root.model.texts.questions; font: Theme.titleSmall.font; color: Theme.text }
                        Text {
                            objectName: "questionCount"
                            text: root.model.questionCountText
                            font: Theme.titleSmall.font
                            color: Theme.mutedText
                        }
                    }
                    AddQuestionButton {
                        anchors.right: parent.right
                        kinds: root.model.kinds
                        text: root.model.texts.addQuestion
                        onChosen: type => root.addQuestion(type)
                    }
                }
                EmptyStateWidget {
                    objectName: "noQuestionsState"
                    visible: !root.model.hasQuestions
                    width: column.width
                    iconName: "quiz"
                    iconSize: 48
                    message: root.model.texts.noQuestions
                    action: Component {
                        AddQuestionButton {
                            kinds: root.model.kinds
                            text: root.model.texts.addQuestion
                            onChosen: type => root.addQuestion(type)
                        }
                    }
                }
                Column {
                    id: cards
                    objectName: "questionCards"
                    visible: root.model.hasQuestions
                    width: column.width
                    spacing: Theme.spacing.s
                    // The cards a dragged card passes, or that close up after a deletion, slide to their places.
                    move: Transition { NumberAnimation { properties: "y"; duration: 200; easing.type: Easing.OutCubic } }
                    Repeater {
                        model: root.model.questions
                        delegate: EditAssessmentFormItem {
                            width: cards.width
                            texts: root.model.texts
                            onEditRequested: index => root.openEditor(index)
                            onDeleteRequested: index => root.model.removeQuestion(index)
                            onDragged: (index, top) => root.model.dragQuestion(index, top, height + cards.spacing)
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        visible: root.isLargeScreen
        anchors { left: editor.right; top: bar.bottom; bottom: parent.bottom }
        width: 1
        color: Theme.inputBorder
    }
    Column {
        id: sidePanel
        objectName: "previewPanel"
        visible: root.isLargeScreen
        anchors { right: parent.right; top: bar.bottom; bottom: parent.bottom }
        width: 400
        Row {
            height: 44
            leftPadding: Theme.spacing.l
            spacing: Theme.spacing.s
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "visibility"; size: 20; color: Theme.text }
            Text { anchors.verticalCenter: parent.verticalCenter; text: root.model.texts.preview; font: Theme.titleSmall.font; color: Theme.text }
        }
        Loader {
            width: sidePanel.width
            height: sidePanel.height - 44
            active: root.isLargeScreen && root.model.preview !== null
            sourceComponent: AssessmentFormPage { model: root.model.preview }
        }
    }

    Component {
        id: previewSheet
        KitPopup {
            id: sheet
            property AssessmentFormPageViewModel preview
            objectName: "previewSheet"
            modal: true
            parent: Overlay.overlay
            x: 0
            y: parent.height - height
            width: parent.width
            // Opens at 85 % of the window's height; its grab bar drags it between 40 % and 95 %.
            property real heightFraction: 0.85
            height: parent.height * sheet.heightFraction
            padding: 0
            background: Rectangle { radius: 16; color: Theme.background00 }
            onClosed: destroy()
            contentItem: Column {
                Item {
                    objectName: "previewGrabBar"
                    width: sheet.width
                    height: 12
                    Rectangle { anchors.centerIn: parent; width: 36; height: 4; radius: 2; color: Theme.faintText }
                    DragHandler {
                        target: null
                        xAxis.enabled: false
                        property real startFraction: 0.85
                        onActiveChanged: if (active) startFraction = sheet.heightFraction
                        onTranslationChanged: sheet.heightFraction = Math.max(0.4, Math.min(0.95,
                            startFraction - translation.y / Math.max(1, sheet.parent.height)))
                    }
                }
                Item {
                    width: sheet.width
                    height: 44
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        leftPadding: Theme.spacing.l
                        spacing: Theme.spacing.s
                        MaterialIcon { name: "visibility"; size: 20; color: Theme.text }
                        Text { text: root.model.texts.preview; font: Theme.titleSmall.font; color: Theme.text }
                    }
                    ToolButton {
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        contentItem: MaterialIcon { name: "close"; size: 20; color: Theme.text }
                        onClicked: sheet.close()
                    }
                }
                Rectangle { width: sheet.width; height: 1; color: Theme.inputBorder }
                AssessmentFormPage {
                    width: sheet.width
                    height: sheet.height - 49 - 12
                    model: sheet.preview
                }
            }
        }
    }
}
