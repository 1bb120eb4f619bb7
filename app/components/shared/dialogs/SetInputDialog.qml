import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared

// The body of the set dialog: "Reps" (focused first) and, for a weighted exercise, "Weight (kg)", each with
// its error under it, and the dialog's own Cancel and Confirm, since Confirm keeps the dialog open while an
// entry is wrong.
ColumnLayout {
    id: root
    required property SetInputDialogModel model

    objectName: "setInputDialog"
    spacing: Theme.spacing.m

    MyTextFormFieldWithLabel {
        id: reps
        objectName: "repsField"
        Layout.fillWidth: true
        label: root.model.repsLabel
        text: root.model.repsText
        errorText: root.model.repsError
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        onEdited: text => root.model.repsText = text
        Component.onCompleted: reps.field.forceActiveFocus()
    }
    MyTextFormFieldWithLabel {
        objectName: "weightField"
        visible: root.model.weighted
        Layout.fillWidth: true
        label: root.model.weightLabel
        text: root.model.weightText
        errorText: root.model.weightError
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        onEdited: text => root.model.weightText = text
    }
    RowLayout {
        Layout.alignment: Qt.AlignRight
        spacing: Theme.spacing.s
        KitDialogButton {
            objectName: "setDialogCancel"
            text: root.model.cancelText
            buttonStyle: DialogButtonStyle.Plain
            onClicked: root.model.cancel()
        }
        KitDialogButton {
            objectName: "setDialogConfirm"
            text: root.model.confirmText
            buttonStyle: DialogButtonStyle.FilledAccent
            onClicked: root.model.confirm()
        }
    }
}
