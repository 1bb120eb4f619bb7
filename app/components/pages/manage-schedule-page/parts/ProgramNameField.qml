import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.ManageSchedulePage

// The name of a program being named, with the message of a Done without one under it.
ColumnLayout {
    id: root
    required property EditProgramDialogViewModel model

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
}
