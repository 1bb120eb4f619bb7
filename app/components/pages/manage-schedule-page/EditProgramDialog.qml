import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.ManageSchedulePage

// Renames a schedule. A click beside it does not close it; Done keeps it open while the name is empty.
KitPageDialog {
    id: root
    objectName: "editProgramDialog"
    required property EditProgramDialogViewModel model

    closable: false
    title: Texts.program.editProgramDialog.title

    contentItem: EditProgramNameForm { model: root.model }

    Connections {
        target: root.model
        // At once, without the closing animation: the page drops the dialog right after.
        function onFinished() {
            root.exit = null
            root.close()
        }
    }
}
