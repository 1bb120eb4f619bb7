import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.ManageSchedulePage

// The body of the dialog that names a new program over the App: the name, and its own Cancel and Done,
// since Done keeps the dialog open while the name is empty.
ColumnLayout {
    id: root
    required property EditProgramDialogViewModel model

    objectName: "editProgramDialogBody"
    spacing: Theme.spacing.m

    ProgramNameField {
        Layout.fillWidth: true
        model: root.model
    }
    RowLayout {
        Layout.alignment: Qt.AlignRight
        spacing: Theme.spacing.s
        KitDialogButton {
            objectName: "cancelEditProgram"
            text: Texts.app.general.cancel
            buttonStyle: DialogButtonStyle.Plain
            onClicked: root.model.cancel()
        }
        KitDialogButton {
            objectName: "doneEditProgram"
            text: Texts.app.general.done
            buttonStyle: DialogButtonStyle.FilledAccent
            onClicked: root.model.done()
        }
    }
}
