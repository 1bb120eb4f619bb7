import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AssessmentForms

// The client's assigned form: answered on a copy, stored with the check mark; the bin deletes the stored
// questionnaire results.
Rectangle {
    id: root
    required property UserAssessmentFormPageViewModel model

    objectName: "userAssessmentFormPage"
    color: Theme.background00
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primaryAccent

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: Theme.appBarBackground
        Row {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            ToolButton {
                visible: root.StackView.index > 0
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.StackView.view.router.pop()
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: Theme.spacing.m
                text: root.model.texts.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
            }
        }
        Row {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            ToolButton {
                objectName: "deleteResultsButton"
                contentItem: MaterialIcon { name: "delete"; color: Theme.appBarForeground }
                onClicked: root.model.deleteResults()
            }
            ToolButton {
                objectName: "doneButton"
                contentItem: MaterialIcon { name: "check"; color: Theme.appBarForeground }
                onClicked: root.model.done()
            }
        }
    }

    Text {
        objectName: "noResultsText"
        visible: root.model.form === null
        anchors.centerIn: parent
        text: root.model.texts.noResults
        font: Theme.bodyMedium.font
        color: Theme.text
    }

    Flickable {
        id: scroller
        visible: root.model.form !== null
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: container.height + 2 * Theme.spacing.l
        clip: true
        ResponsiveContainer {
            id: container
            y: Theme.spacing.l
            width: scroller.width
            height: form.implicitHeight
            Loader {
                id: form
                active: root.model.form !== null
                sourceComponent: AssessmentForm {
                    width: container.width
                    form: root.model.form
                    texts: root.model.texts
                }
            }
        }
    }
}
