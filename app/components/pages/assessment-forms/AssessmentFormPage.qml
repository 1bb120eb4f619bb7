import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AssessmentForms

// The form page in its three uses: filling with Submit, the editor's preview, and viewing a submission
// under its submitter header. While a submission loads it shows placeholders.
Rectangle {
    id: root
    required property AssessmentFormPageViewModel model
    property bool showsTitleBar: true

    objectName: "assessmentFormPage"
    color: Theme.background00
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primaryAccent

    ToolBar {
        id: bar
        visible: root.showsTitleBar
        height: visible ? implicitHeight : 0
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: Theme.appBarBackground
        Row {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            spacing: Theme.spacing.s
            ToolButton {
                objectName: "assessmentFormBack"
                visible: root.StackView.index > 0
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.StackView.view.router.pop()
            }
            Text {
                objectName: "assessmentFormTitle"
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: Theme.spacing.m
                text: root.model.title
                textFormat: Text.PlainText
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
            }
        }
    }

    Column {
        id: loading
        objectName: "assessmentFormLoading"
        visible: root.model.isLoading
        anchors { left: parent.left; right: parent.right; top: bar.bottom; margins: Theme.spacing.l }
        spacing: Theme.spacing.l
        Rectangle { width: loading.width * 0.5; height: 24; radius: 4; color: Theme.background10 }
        Repeater {
            model: 4
            Column {
                width: loading.width
                spacing: Theme.spacing.s
                Rectangle { width: loading.width * 0.7; height: 16; radius: 4; color: Theme.background10 }
                Rectangle { width: loading.width; height: 48; radius: 8; color: Theme.background10 }
            }
        }
    }

    Text {
        objectName: "submissionNotFound"
        visible: root.model.notFound
        anchors.centerIn: parent
        text: root.model.texts.notFound
        font: Theme.bodyMedium.font
        color: Theme.text
    }

    Flickable {
        id: scroller
        objectName: "assessmentFormScroll"
        visible: root.model.form !== null
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: container.height + 2 * Theme.spacing.l
        clip: true

        ResponsiveContainer {
            id: container
            y: Theme.spacing.l
            width: scroller.width
            height: content.implicitHeight
            Column {
                id: content
                spacing: Theme.spacing.l
                SubmittedByHeader {
                    width: content.width
                    model: root.model
                }
                Loader {
                    width: content.width
                    active: root.model.form !== null
                    sourceComponent: AssessmentForm {
                        width: content.width
                        form: root.model.form
                        texts: root.model.texts
                    }
                }
                KitFilledButton {
                    objectName: "submitButton"
                    visible: root.model.showSubmit
                    width: content.width
                    iconName: "send"
                    text: root.model.texts.submit
                    onClicked: root.model.submit()
                }
            }
        }
    }
}
