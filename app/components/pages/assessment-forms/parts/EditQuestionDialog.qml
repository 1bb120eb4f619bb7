import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AssessmentForms

// The question dialog: the editor of the question's kind between a header and a footer with "Done". Every
// edit is in the template already; Done runs the question's checks and closes when they pass.
KitPopup {
    id: root
    required property AssessmentQuestionEditorViewModel editor
    required property string doneText

    objectName: "editQuestionDialog"
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: Overlay.overlay
    width: Math.min(560, (parent ? parent.width : 560) - 32)
    // From the editor's own height, so that the body's height does not feed back into the dialog's.
    height: Math.min(header.height + 1 + footer.height + loader.height + 2 * Theme.spacing.l,
                     (parent ? parent.height : 800) * 0.85)
    padding: 0
    background: Rectangle { radius: 16; color: Theme.background00 }

    contentItem: Column {
        Row {
            id: header
            width: root.width
            height: 56
            leftPadding: Theme.spacing.l
            spacing: Theme.spacing.s
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: root.editor.icon; size: 22; color: Theme.primaryAccent }
            Text {
                objectName: "questionDialogHeader"
                anchors.verticalCenter: parent.verticalCenter
                width: header.width - 22 - 48 - 3 * Theme.spacing.l
                text: root.editor.header
                font: Theme.titleMedium.font
                color: Theme.text
                elide: Text.ElideRight
            }
            ToolButton {
                anchors.verticalCenter: parent.verticalCenter
                contentItem: MaterialIcon { name: "close"; size: 20; color: Theme.text }
                onClicked: root.close()
            }
        }
        Flickable {
            id: body
            width: root.width
            height: Math.max(0, root.height - header.height - footer.height)
            contentHeight: loader.height + 2 * Theme.spacing.l
            clip: true
            Loader {
                id: loader
                x: Theme.spacing.l
                y: Theme.spacing.l
                width: body.width - 2 * Theme.spacing.l
                sourceComponent: {
                    switch (root.editor.type) {
                    case "text": return textEditor
                    case "radio": return radioEditor
                    case "checkbox": return checkboxEditor
                    case "equipment": return equipmentEditor
                    default: return unknownEditor
                    }
                }
            }
        }
        Rectangle { width: root.width; height: 1; color: Theme.inputBorder }
        Item {
            id: footer
            width: root.width
            height: 64
            KitFilledButton {
                objectName: "questionDoneButton"
                anchors { right: parent.right; rightMargin: Theme.spacing.l; verticalCenter: parent.verticalCenter }
                text: root.doneText
                onClicked: if (root.editor.done()) root.close()
            }
        }
    }

    Component { id: textEditor; EditAssessmentFormItemTitle { editor: root.editor } }
    Component { id: radioEditor; EditAssessmentRadioButtonGroupItem { editor: root.editor } }
    Component { id: checkboxEditor; EditAssessmentCheckboxGroupItem { editor: root.editor } }
    Component { id: equipmentEditor; EditAssessmentEquipmentItem { editor: root.editor } }
    Component {
        id: unknownEditor
        Text { text: root.editor.texts.unknownType; font: Theme.bodyMedium.font; color: Theme.mutedText }
    }
}
