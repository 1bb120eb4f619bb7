import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.ManageSchedulePage

// The program's name field with its error and the dialog's own Cancel and Done: Done keeps the dialog open
// while the name is empty. The body of the page's rename dialog and of the dialog that names a new program.
ColumnLayout {
    id: root
    required property EditProgramDialogViewModel model

    objectName: "editProgramNameForm"
    spacing: Theme.spacing.xs

    TextField {
        objectName: "programNameField"
        Layout.fillWidth: true
        placeholderText: Texts.program.editProgramDialog.programName.label
        text: root.model.name
        color: Theme.text
        background: Rectangle {
            radius: 10
            color: Theme.background05
            border.width: 1
            border.color: Theme.textAlpha
        }
        leftPadding: Theme.spacing.m
        onTextEdited: root.model.name = text
    }
    Text {
        objectName: "programNameError"
        Layout.fillWidth: true
        visible: root.model.errorText !== ""
        text: root.model.errorText
        font: Theme.bodySmall.font
        color: Theme.error
    }
    RowLayout {
        Layout.alignment: Qt.AlignRight
        Layout.topMargin: Theme.spacing.s
        spacing: Theme.spacing.s
        Button {
            objectName: "cancelEditProgram"
            text: Texts.app.general.cancel
            flat: true
            onClicked: root.model.cancel()
        }
        Button {
            objectName: "doneEditProgram"
            text: Texts.app.general.done
            flat: true
            Material.foreground: Theme.primaryText
            onClicked: root.model.done()
        }
    }
}
